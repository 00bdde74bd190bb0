/*
 * Sizes and places a quad so that it covers the main camera's view. Each LateUpdate looks up the
 * main camera and, if there is one, FitTo works out the view's size at the chosen distance,
 * enlarges it to the picture's shape and writes the transform.
 */
#include "engine/render/CameraBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace tiptoe {

namespace {
// A hair over the view, so no row of pixels at an edge misses the quad.
constexpr float kOverscan = 1.01f;
}  // namespace

void CameraBackdrop::FitTo(const Camera& camera) {
  const Transform* eye = camera.transform();
  const float nearPlane = camera.nearClipPlane(), farPlane = camera.farClipPlane();
  // With planes at 0.3 and 1000 the distance is held between about 10.3 and 990, so the default
  // 150 passes unchanged.
  const float d = std::clamp(_distance, nearPlane + (farPlane - nearPlane) * 0.01f, farPlane * 0.99f);

  const float viewHeight = camera.orthographic()
                               ? 2 * camera.orthographicSize()
                               : 2 * d * std::tan(glm::radians(camera.fieldOfView()) / 2);
  const float viewWidth = viewHeight * camera.aspect();
  float pictureAspect = viewWidth / viewHeight;
  if (const Renderer* r = gameObject()->GetComponent<Renderer>(); r && r->sharedMaterial())
    if (auto texture = r->sharedMaterial()->mainTexture();
        texture && texture != Texture::White() && texture->width() > 0 && texture->height() > 0)
      pictureAspect = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
  // Cover: the side the picture is short on fills the view, the other runs over.
  Vec3 size(viewWidth, viewWidth / pictureAspect, 1);
  // In a 200 x 100 view, a picture of aspect 3 would be only 66.7 high, so it becomes 300 x 100
  // and its sides are cropped.
  if (size.y < viewHeight) size = Vec3(viewHeight * pictureAspect, viewHeight, 1);
  size *= kOverscan;

  Transform* t = transform();
  t->SetPositionAndRotation(eye->position() + eye->forward() * d, eye->rotation());
  // The parent's scale multiplies the local one, so it is divided out; a zero axis counts as 1 to
  // avoid dividing by zero.
  if (const Transform* parent = t->parent()) {
    const Vec3 p = parent->lossyScale();
    size /= Vec3(p.x != 0 ? p.x : 1, p.y != 0 ? p.y : 1, p.z != 0 ? p.z : 1);
  }
  t->SetLocalScale(size);
}

void CameraBackdrop::LateUpdate() {
  if (const Camera* camera = Camera::main()) FitTo(*camera);
}

struct CameraBackdropFields {
  static void Describe(ComponentType<CameraBackdrop>& t) { t.Field("distance", &CameraBackdrop::_distance); }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::CameraBackdrop, [](auto& t) { tiptoe::CameraBackdropFields::Describe(t); })
