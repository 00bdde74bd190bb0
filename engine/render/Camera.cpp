/*
 * Keeps one list of the enabled cameras and turns a camera's transform and lens settings into
 * matrices, screen points and rays. The enable and disable hooks maintain the list, and main()
 * picks from it. Points go from world to eye to clip to viewport to pixels; the way back uses the
 * view angle and the transform instead of inverting the projection. Sizes are read from Screen on
 * every call, so results follow a resize.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"

namespace tiptoe {
namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
// A test that leaves a camera behind must not hand it to the next one.
const bool kStateReset = EngineStateRegistry::Add([] { Cameras().clear(); });
}  // namespace

// Erasing a pointer that is not listed does nothing, so this also works after EngineDisabled.
Camera::~Camera() { std::erase(Cameras(), this); }

void Camera::EngineEnabled() {
  // Enabling twice must not list a camera twice. The order of the list decides which camera main()
  // returns.
  if (std::find(Cameras().begin(), Cameras().end(), this) == Cameras().end()) Cameras().push_back(this);
}
void Camera::EngineDisabled() { std::erase(Cameras(), this); }

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return Cameras().empty() ? nullptr : Cameras().front();
}

int Camera::pixelWidth() const { return std::max(Screen::width(), 1); }
int Camera::pixelHeight() const { return std::max(Screen::height(), 1); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Mat4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // The scale is fixed at 1 so that eye z stays a distance in world units.
  return glm::inverse(TRS(t->position(), t->rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  float nearPlane = std::max(_near, 1e-4f);
  // Keeps the depth range from being empty: near 0.3 with far 0.1 gives a far plane of 0.301.
  float farPlane = std::max(_far, nearPlane + 1e-3f);
  if (_orthographic) {
    float h = _orthographicSize, w = h * aspect;
    return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(std::clamp(_fieldOfView, 1e-3f, 179.f)), aspect, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  Vec4 eye = worldToCameraMatrix() * Vec4(world, 1);
  Vec4 clip = projectionMatrix() * eye;
  float w = clip.w;
  // In perspective, w is near 0 for a point level with the camera. The divisor is held at 1e-6
  // with its sign kept, which avoids dividing by zero.
  if (std::abs(w) < 1e-6f) w = w < 0 ? -1e-6f : 1e-6f;
  return Vec3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, eye.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 v = WorldToViewportPoint(world);
  return Vec3(v.x * pixelWidth(), v.y * pixelHeight(), v.z);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
  Vec3 eye;
  if (_orthographic) {
    eye = Vec3(nx * _orthographicSize * aspect(), ny * _orthographicSize, viewport.z);
  } else {
    // Half the view height at distance 1. At 60 degrees t is 0.577, so the top edge (ny = 1) at
    // distance 10 lies 5.77 units above the axis.
    float t = std::tan(glm::radians(_fieldOfView) * 0.5f);
    eye = Vec3(nx * t * aspect() * viewport.z, ny * t * viewport.z, viewport.z);
  }
  const Transform* tr = transform();
  return tr->position() + tr->rotation() * eye;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(Vec3(screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z));
}

ViewRay Camera::ScreenPointToRay(const Vec2& screen) const {
  ViewRay ray;
  ray.origin = ScreenToWorldPoint(Vec3(screen, _near));
  if (_orthographic) {
    ray.direction = transform()->forward();
  } else {
    // A second point on the same pixel, one unit deeper, gives the line of sight.
    ray.direction = Normalized(ScreenToWorldPoint(Vec3(screen, _near + 1)) - ray.origin);
  }
  return ray;
}

struct CameraFields {
  static void Describe(ComponentType<Camera>& t) {
    t.Field("fieldOfView", &Camera::_fieldOfView);
    t.Field("nearClipPlane", &Camera::_near);
    t.Field("farClipPlane", &Camera::_far);
    t.Field("orthographic", &Camera::_orthographic);
    t.Field("orthographicSize", &Camera::_orthographicSize);
    t.Enum("clearFlags", &Camera::_clearFlags, {{"solidColor", 0}, {"depth", 1}});
    t.Field("backgroundColor", &Camera::_backgroundColor);
    t.Custom("backgroundTexture", [](Camera& c, const JsonValue& v, FieldContext&, std::string& error) {
      if (v.IsNull()) {
        c._backgroundTexture.reset();
        return true;
      }
      if (!v.IsString()) {
        error = "expected a texture resource path";
        return false;
      }
      // Assigned before the check, so a path that fails to load also drops the texture held
      // before.
      c._backgroundTexture = Texture::Load(v.AsString());
      if (!c._backgroundTexture) {
        error = "no texture \"" + v.AsString() + "\"";
        return false;
      }
      return true;
    });
    t.Field("cullingMask", &Camera::_cullingMask);
  }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::Camera, [](auto& t) { tiptoe::CameraFields::Describe(t); })
