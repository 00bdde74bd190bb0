#pragma once
// Draws a guard's cone of sight: the "SightFan" mesh with the cone material
// ("Materials/ConeOfSight", shader "Shaders/ConeOfSight"), cut short along
// each of its 256 directions. It only draws; what the guard sees is decided
// elsewhere, and whoever casts the rays hands the result in every frame.
//
//   auto* cone = coneObject->AddComponent<SightConeRenderer>();
//   cone->SetAngle(_sightAngle);        // full opening, degrees ("_SightAngle")
//   cone->SetRange(_maxDistance);       // scales the object to 2 x range
//   ...each frame:
//   cone->SetDepths(depths);            // 256 fractions of the range, -1 = full range
//
// Direction i: a = angle / 256 * i - angle / 2 degrees, drawn along
// (cos a, 0, -sin a) in the object's own axes; turned by the object's yaw
// that is the world direction (cos t, 0, sin t), t = -(a + yaw) in radians,
// along which a sight sweep casts ray i. The fan's middle is the object's +x,
// so a cone object under a body looking along +z carries a local rotation of
// (0, -90, 0).
//
// Every cone draws with its own material copy (made on first write), so one
// guard's angle and depths never show on another. Code that prefers the
// plain parts can do the same with a MeshRenderer whose "mesh" is
// "SightFan" and whose material is "Materials/ConeOfSight", writing
// "_SightAngle" and "_SightDepthBuffer" itself.
//
// Template fields (besides "material", "materials", "color"):
//   "sightAngle"  degrees (60)
//   "range"       world units; when given, the object is scaled to 2 x range
#include <span>

#include "engine/render/MeshRenderer.h"

namespace tiptoe {

class SightConeRenderer : public MeshRenderer {
  TIPTOE_COMPONENT(SightConeRenderer)

 public:
  static constexpr int kDirections = 256;

  /// Draws the shared "SightFan" mesh; angle and range come from content or the setters.
  SightConeRenderer();

  /// Full opening angle in degrees, written as "_SightAngle" into this cone's own material.
  void SetAngle(float degrees);
  float angle() const { return _angle; }
  /// View range in world units: scales the object uniformly to 2 x range
  /// (the mesh has diameter 1). Ignored unless positive.
  void SetRange(float range);
  float range() const { return _range; }
  /// The 256 depths as fractions of the range (0..1; negative = nothing in
  /// the way, full range), written as "_SightDepthBuffer". Does not allocate
  /// after the first call.
  void SetDepths(std::span<const float, kDirections> depths);
  /// Every direction at full range.
  void ClearDepths();

  /// Unit direction i in the object's own axes (what the shader draws).
  static Vec3 LocalDirection(float angleDegrees, int i);

  std::shared_ptr<Material> DefaultMaterial() const override;

  void Awake() override;

 private:
  friend struct SightConeRendererFields;
  float _angle = 60;
  float _range = 0;
};

}  // namespace tiptoe
