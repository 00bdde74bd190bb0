/*
 * Draws a cone of sight by feeding an angle and an array of depths to this renderer's own copy of
 * its material, and by scaling its transform to the range. Awake applies the angle and range read
 * from a template; later calls to the setters take effect at once.
 */
#include "engine/render/SightConeRenderer.h"

#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace tiptoe {
namespace {
int AngleId() {
  static const int id = Material::PropertyId("_SightAngle");
  return id;
}
int DepthId() {
  static const int id = Material::PropertyId("_SightDepthBuffer");
  return id;
}
}  // namespace

SightConeRenderer::SightConeRenderer() { SetMesh("SightFan"); }

void SightConeRenderer::Awake() {
  // Template order does not matter: the angle read from a template lands in
  // the material the template named, as this cone's own copy.
  SetAngle(_angle);
  if (_range > 0) SetRange(_range);
}

void SightConeRenderer::SetAngle(float degrees) {
  _angle = degrees;
  // Writes to this renderer's own copy, so other cones keep their angle; without a material only
  // the field changes.
  if (auto m = material()) m->SetFloat(AngleId(), degrees);
}

void SightConeRenderer::SetRange(float range) {
  // Written this way round, the test also refuses NaN.
  if (!(range > 0)) return;
  _range = range;
  transform()->SetLocalScale(Vec3(2 * range));
}

void SightConeRenderer::SetDepths(std::span<const float, kDirections> depths) {
  if (auto m = material()) m->SetFloatArray(DepthId(), depths.data(), kDirections);
}

void SightConeRenderer::ClearDepths() {
  // Filled once and reused, with -1 in every direction.
  static const std::array<float, kDirections> full = [] {
    std::array<float, kDirections> a{};
    a.fill(-1.f);
    return a;
  }();
  SetDepths(full);
}

Vec3 SightConeRenderer::LocalDirection(float angleDegrees, int i) {
  // Spreads the directions evenly from minus half the angle: at 90 degrees, i = 0 gives -45 and
  // the middle index gives 0, which is local +X. The last index stops one step short of +45.
  const float a = (angleDegrees / kDirections * static_cast<float>(i) - angleDegrees * 0.5f) * kDeg2Rad;
  return Vec3(std::cos(a), 0, -std::sin(a));
}

std::shared_ptr<Material> SightConeRenderer::DefaultMaterial() const { return Material::Load("Materials/ConeOfSight"); }

namespace {
// SetRange ignores a range that is not positive; content gets told instead.
const char* CheckRange(const float& r) { return r > 0 ? nullptr : "range must be more than 0"; }
}  // namespace

struct SightConeRendererFields {
  static void Describe(ComponentType<SightConeRenderer>& t) {
    Renderer::DescribeRendererFields(t);
    t.Field("sightAngle", &SightConeRenderer::_angle);
    t.Field("range", &SightConeRenderer::_range, &CheckRange);
  }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::SightConeRenderer, [](auto& t) { tiptoe::SightConeRendererFields::Describe(t); })
