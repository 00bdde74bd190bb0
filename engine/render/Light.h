#pragma once
// A light: directional (the sun or the moon: only its forward matters), spot
// (a cone along its forward from its position) or point. Surfaces take
// colour x intensity, fading to nothing at `range` for spot and point lights.
// The frame uses at most two directional and four spot/point lights, the
// first ones enabled; that covers the day light, the night light and the spot
// light that follows the agent.
//
// Template fields: "type" ("directional", "spot", "point"), "color",
// "intensity" (1), "range" (10, world units), "spotAngle" (30, full cone
// angle in degrees).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/FrameData.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Light : public Component {
  TIPTOE_COMPONENT(Light)

 public:
  ~Light() override;

  /// Every enabled light on an active object, in the order they were enabled.
  static const std::vector<Light*>& activeLights();

  /// Directional, spot or point.
  LightType type() const { return _type; }
  void SetType(LightType t) { _type = t; }
  /// Colour and intensity multiply into what a surface receives.
  const Color& color() const { return _color; }
  void SetColor(const Color& c) { _color = c; }
  float intensity() const { return _intensity; }
  void SetIntensity(float i) { _intensity = i; }
  /// World units at which a spot or point light has faded to nothing.
  float range() const { return _range; }
  void SetRange(float r) { _range = r; }
  /// Full cone angle of a spot light, in degrees.
  float spotAngle() const { return _spotAngle; }
  void SetSpotAngle(float degrees) { _spotAngle = degrees; }

  /// This light as the backend takes it.
  LightData Data() const;

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  friend struct LightFields;
  LightType _type = LightType::Directional;
  Color _color = Color::White();
  float _intensity = 1;
  float _range = 10;
  float _spotAngle = 30;
};

}  // namespace tiptoe
