#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/Transform.h"

namespace tiptoe {
namespace {
std::vector<Light*>& Lights() {
  static std::vector<Light*> lights;
  return lights;
}
// A test that leaves a light behind must not hand it to the next one.
const bool kStateReset = EngineStateRegistry::Add([] { Lights().clear(); });
}  // namespace

Light::~Light() { std::erase(Lights(), this); }

void Light::EngineEnabled() {
  // A repeated enable keeps the light's existing place instead of listing it twice.
  if (std::find(Lights().begin(), Lights().end(), this) == Lights().end()) Lights().push_back(this);
}
void Light::EngineDisabled() { std::erase(Lights(), this); }

const std::vector<Light*>& Light::activeLights() { return Lights(); }

LightData Light::Data() const {
  LightData d;
  d.type = _type;
  d.position = transform()->position();
  d.direction = Normalized(transform()->forward());
  d.color = Vec3(_color.r, _color.g, _color.b) * _intensity;
  d.range = std::max(_range, 1e-3f);
  if (_type == LightType::Spot) {
    // The clamp keeps the half angle below 90 degrees, so its cosine stays positive. A 30 degree
    // cone gives cosOuter = cos 15 and cosInner = cos 12.
    float half = std::clamp(_spotAngle, 1.f, 179.f) * 0.5f * kDeg2Rad;
    d.cosOuter = std::cos(half);
    // The last fifth of the cone fades out, so the pool of light has a soft rim.
    d.cosInner = std::cos(half * 0.8f);
  }
  return d;
}

struct LightFields {
  static void Describe(ComponentType<Light>& t) {
    t.Enum("type", &Light::_type, {{"directional", 0}, {"spot", 1}, {"point", 2}});
    t.Field("color", &Light::_color);
    t.Field("intensity", &Light::_intensity);
    t.Field("range", &Light::_range);
    t.Field("spotAngle", &Light::_spotAngle);
  }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::Light, [](auto& t) { tiptoe::LightFields::Describe(t); })
