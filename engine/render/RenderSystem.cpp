/*
 * Builds one FrameData per Render call and hands it to the backend. The ambient colours come
 * first, then the main camera's view, from which the culling planes are taken; lights and draws
 * are collected against that view, and the draws are sorted. Overlay sources then add their 2D
 * content, and the overlay is cleared once the backend has returned. The frame holds raw pointers
 * to meshes, materials and the overlay, so it owns none of them.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/OverlaySource.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace tiptoe {
namespace {

Vec3 Rgb(const Color& c, float scale) { return Vec3(c.r, c.g, c.b) * scale; }

// The six planes of the view volume (inside where dot(plane, p) >= 0), from
// a GL-style view-projection matrix.
void ExtractPlanes(const Mat4& m, Vec4 planes[6]) {
  // GLM stores columns, so after the transpose t[i] is row i of the matrix. A point is inside the
  // left plane when clip x >= -w, which is row 3 plus row 0 dotted with the point; the other five
  // follow the same pattern.
  Mat4 t = glm::transpose(m);
  planes[0] = t[3] + t[0];
  planes[1] = t[3] - t[0];
  planes[2] = t[3] + t[1];
  planes[3] = t[3] - t[1];
  planes[4] = t[3] + t[2];
  planes[5] = t[3] - t[2];
  // With a unit normal the plane equation yields a distance in world units, which SphereVisible
  // needs to compare it with a radius.
  for (int i = 0; i < 6; ++i) planes[i] /= glm::length(Vec3(planes[i]));
}

// Rejects a sphere only when it lies wholly behind one plane: with radius 2, a distance of -1.5 is
// kept and -2.5 is rejected. A sphere near a corner may pass while outside the view, which costs a
// draw but loses nothing visible.
bool SphereVisible(const Vec4 planes[6], const Vec3& centre, float radius) {
  for (int i = 0; i < 6; ++i)
    if (glm::dot(Vec3(planes[i]), centre) + planes[i].w < -radius) return false;
  return true;
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

// Null and repeated sources are ignored, so a source draws once per frame, in the order it was
// first added.
void RenderSystem::AddOverlaySource(OverlaySource* source) {
  if (source && std::find(_overlaySources.begin(), _overlaySources.end(), source) == _overlaySources.end())
    _overlaySources.push_back(source);
}

void RenderSystem::RemoveOverlaySource(OverlaySource* source) { std::erase(_overlaySources, source); }

RenderView RenderSystem::MakeView(const Camera& camera, int width, int height) {
  RenderView v;
  // At least one pixel each way, so the aspect ratio below never divides by zero.
  v.width = std::max(width, 1);
  v.height = std::max(height, 1);
  const Transform* t = camera.transform();
  v.view = camera.worldToCameraMatrix();
  v.projection = camera.ProjectionMatrix(static_cast<float>(v.width) / static_cast<float>(v.height));
  v.viewProjection = v.projection * v.view;
  v.position = t->position();
  Quat q = t->rotation();
  v.forward = q * Vectors::kForward;
  v.right = q * Vectors::kRight;
  v.up = q * Vectors::kUp;
  v.orthographic = camera.orthographic();
  v.clearColor = camera.clearFlags() == CameraClearFlags::SolidColor;
  v.background = camera.backgroundColor();
  v.backgroundTexture = camera.backgroundTexture().get();
  return v;
}

void RenderSystem::Render(World&) {
  if (!_backend->draws()) {
    // Nothing will draw it, but submissions must not pile up.
    _overlay.Clear();
    return;
  }
  // Clearing the lists keeps their capacity for the next frame.
  _stats = {};
  _frame.draws.clear();
  _frame.directionalLights.clear();
  _frame.localLights.clear();

  const float ambient = RenderSettings::ambientIntensity();
  _frame.ambientSky = Rgb(RenderSettings::ambientSkyColor(), ambient);
  _frame.ambientEquator = Rgb(RenderSettings::ambientEquatorColor(), ambient);
  _frame.ambientGround = Rgb(RenderSettings::ambientGroundColor(), ambient);

  Camera* camera = Camera::main();
  _frame.hasCamera = camera != nullptr;
  if (camera) {
    _frame.view = MakeView(*camera, _backend->targetWidth(), _backend->targetHeight());
    ExtractPlanes(_frame.view.viewProjection, _planes);
    CollectLights();
    CollectDraws(camera->cullingMask());
  } else {
    // Without a camera the draw and light lists stay empty, but the background size is still set
    // and the overlay is still drawn.
    _frame.view = RenderView{};
    _frame.view.width = _backend->targetWidth();
    _frame.view.height = _backend->targetHeight();
  }

  for (OverlaySource* source : _overlaySources) source->DrawOverlay(_overlay);
  // Only a pointer is stored, so the overlay must be cleared after RenderFrame, and lastFrame()
  // shows it empty once Render has returned.
  _frame.overlay = &_overlay;
  _backend->RenderFrame(_frame);
  _stats.backend = _backend->counts();
  _overlay.Clear();
}

void RenderSystem::CollectLights() {
  for (const Light* light : Light::activeLights()) {
    // Unlit lights are skipped before the limits are checked, so they take no slot. Past a limit,
    // later lights in the active list are dropped, whatever their distance or brightness.
    if (light->intensity() <= 0) continue;
    if (light->type() == LightType::Directional) {
      if (static_cast<int>(_frame.directionalLights.size()) < FrameData::kMaxDirectionalLights)
        _frame.directionalLights.push_back(light->Data());
    } else if (static_cast<int>(_frame.localLights.size()) < FrameData::kMaxLocalLights) {
      _frame.localLights.push_back(light->Data());
    }
  }
}

void RenderSystem::CollectDraws(unsigned cullingMask) {
  const RenderView& view = _frame.view;
  const auto& renderers = Renderer::ActiveRenderers();
  _stats.renderers = static_cast<int>(renderers.size());
  for (Renderer* r : renderers) {
    const GameObject* go = r->gameObject();
    // Each layer is one bit of the mask: layer 3 is drawn when bit value 8 is set. The shift needs
    // a layer from 0 to 31.
    if (!(cullingMask & (1u << go->layer()))) {
      ++_stats.culled;
      continue;
    }
    Mat4 model(1);
    // Must run before the view test, because it supplies the mesh and matrix whose bounds are
    // tested.
    const Mesh* mesh = r->PrepareDraw(view, model);
    // Such a renderer counts as neither drawn nor culled.
    if (!mesh || mesh->indexCount() == 0) continue;

    const Bounds& b = mesh->bounds();
    Vec3 centre = Vec3(model * Vec4(b.center(), 1));
    // The longest axis scales the radius, so the sphere still encloses a mesh stretched unevenly:
    // extents of length 2 under scale (1, 3, 1) give radius 6.
    float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    float radius = glm::length(b.extents()) * scale;
    if (!SphereVisible(_planes, centre, radius)) {
      ++_stats.culled;
      continue;
    }
    // Distance along the view direction to the centre of the bounds, not to the nearest surface.
    const float depth = glm::dot(centre - view.position, view.forward);
    // A mirrored model reverses its triangles' winding: scale (-1, 1, 1) has determinant -1, while
    // two negative axes cancel out.
    const bool flip = glm::determinant(glm::mat3(model)) < 0;

    auto add = [&](const Material* m) {
      DrawItem item;
      item.mesh = mesh;
      item.material = m;
      item.renderer = r;
      item.model = model;
      item.depth = depth;
      item.queue = m->renderQueue();
      item.flipWinding = flip;
      item.order = static_cast<uint32_t>(_frame.draws.size());
      _frame.draws.push_back(item);
    };
    const auto& slots = r->sharedMaterials();
    if (slots.empty()) {
      if (auto fallback = r->DefaultMaterial()) add(fallback.get());
    } else {
      // Empty slots are skipped; a list holding only empty slots draws nothing and does not use
      // the default material.
      for (const auto& m : slots)
        if (m) add(m.get());
    }
  }

  // Every key is fixed by the scene, never by where the heap put an object:
  // coplanar faces at one depth are drawn in the same order on every run, so
  // the same run draws the same picture.
  std::sort(_frame.draws.begin(), _frame.draws.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue >= kTransparentQueue) {
      if (a.depth != b.depth) return a.depth > b.depth;
    } else {
      if (a.depth != b.depth) return a.depth < b.depth;
      // Reached only when depths are equal, so grouping by shader never disturbs the front-to-back
      // order.
      uint64_t sa = a.material->shader()->id(), sb = b.material->shader()->id();
      if (sa != sb) return sa < sb;
    }
    if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
    // The order number is unique within the frame, so no two draws compare equal and std::sort,
    // which is not stable, has one possible result.
    return a.order < b.order;
  });
  _stats.draws = static_cast<int>(_frame.draws.size());
}

}  // namespace tiptoe
