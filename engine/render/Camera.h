#pragma once
// The view into the world. One camera, the main one, is drawn by the render
// system: the first enabled camera tagged "MainCamera", or the first enabled
// camera when none carries the tag. It looks along its object's forward
// (+z), with its up as the screen's up.
//
// Screen points are pixels with the origin at the bottom left, over the whole
// screen (Screen::width() x Screen::height()); z of a screen point is the
// distance in front of the camera, in world units, along its forward.
//
// Template fields:
//   "fieldOfView"       vertical, degrees (60)
//   "nearClipPlane"     world units (0.3)
//   "farClipPlane"      world units (1000)
//   "orthographic"      bool (false); then "orthographicSize" is half the view height (5)
//   "clearFlags"        "solidColor" (default) or "depth" (keep the colour underneath)
//   "backgroundColor"   clear colour, also the tint of the background texture
//   "backgroundTexture" resource path of a PNG drawn behind everything, cropped to fill
//   "cullingMask"       layer bits drawn (all)
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Texture;

enum class CameraClearFlags { SolidColor, Depth };

/// A half-line from a screen point into the world.
struct ViewRay {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  ///< unit length
  /// The point `distance` world units along the ray.
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  TIPTOE_COMPONENT(Camera)

 public:
  ~Camera() override;

  /// The camera the render system draws through; nullptr when there is none.
  static Camera* main();
  /// Every enabled camera on an active object, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  /// Vertical, in degrees.
  float fieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  /// Distances in world units in front of the camera.
  float nearClipPlane() const { return _near; }
  void SetNearClipPlane(float d) { _near = d; }
  float farClipPlane() const { return _far; }
  void SetFarClipPlane(float d) { _far = d; }
  /// Parallel projection; orthographicSize is half the view height in world units.
  bool orthographic() const { return _orthographic; }
  void SetOrthographic(bool on) { _orthographic = on; }
  float orthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float s) { _orthographicSize = s; }
  /// What is behind the scene: the background colour (and texture), or the frame underneath.
  CameraClearFlags clearFlags() const { return _clearFlags; }
  void SetClearFlags(CameraClearFlags f) { _clearFlags = f; }
  const Color& backgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(const Color& c) { _backgroundColor = c; }
  const std::shared_ptr<Texture>& backgroundTexture() const { return _backgroundTexture; }
  void SetBackgroundTexture(std::shared_ptr<Texture> t) { _backgroundTexture = std::move(t); }
  /// Bit n set draws objects on layer n.
  unsigned cullingMask() const { return _cullingMask; }
  void SetCullingMask(unsigned mask) { _cullingMask = mask; }

  /// The screen's size in pixels (the whole screen).
  int pixelWidth() const;
  int pixelHeight() const;
  /// Width over height of the screen.
  float aspect() const;

  /// World to eye space (x right, y up, z forward), ignoring the object's scale.
  Mat4 worldToCameraMatrix() const;
  /// Eye space to GL clip space for this aspect.
  Mat4 ProjectionMatrix(float aspect) const;
  Mat4 projectionMatrix() const { return ProjectionMatrix(aspect()); }

  /// Pixels (origin bottom left) and z = distance in front of the camera.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  /// 0..1 across the screen and z as above.
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  /// The world point at pixel (x, y) and distance z in front of the camera.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  /// The world point at viewport (x, y) in 0..1 and distance z.
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  /// From the near plane through the pixel, away from the camera.
  ViewRay ScreenPointToRay(const Vec2& screen) const;

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  friend struct CameraFields;
  float _fieldOfView = 60;
  float _near = 0.3f;
  float _far = 1000;
  bool _orthographic = false;
  float _orthographicSize = 5;
  CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
  Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
  std::shared_ptr<Texture> _backgroundTexture;
  unsigned _cullingMask = ~0u;
};

}  // namespace tiptoe
