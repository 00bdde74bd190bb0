#pragma once
// Draws the world once per frame, in the world's render phase (after
// LateUpdate): every renderer that is enabled on an active object of any
// loaded scene, through the main camera, lit by the active lights and the
// ambient colours of RenderSettings; then the 2D overlay over everything.
//
//   world.AddSystem<RenderSystem>(display->CreateRenderBackend());   // a window or offscreen
//   world.AddSystem<RenderSystem>();                                  // headless: draws nothing
//
// Opaque draws (queue below 2500) go strictly front to back, so the depth
// test spares a software renderer the shading of hidden pixels (a level's
// backdrop behind its floor); state changes are cheap beside that. Ties are
// grouped by shader and mesh, then kept in scene order (never heap order, so a
// run draws the same picture every time). Transparent ones go back to front.
// Renderers outside the camera's view or culling mask are skipped. Building a frame reuses last frame's
// lists, so a steady scene does not allocate.
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/FrameData.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/RenderBackend.h"

namespace tiptoe {

class Camera;
class OverlaySource;

struct RenderStats {
  int renderers = 0;  ///< active renderers looked at
  int draws = 0;      ///< draws handed to the backend
  int culled = 0;     ///< renderers outside the view or the culling mask
  BackendCounts backend;  ///< what the backend's driver was asked to do
};

class RenderSystem : public WorldSystem {
 public:
  /// Without a backend it draws nothing (the null backend).
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
  ~RenderSystem() override;

  void Render(World& world) override;

  /// The backend frames go to (the null one when none was given).
  RenderBackend& backend() { return *_backend; }
  /// The 2D pass of the frame being built; see Overlay2D.h.
  Overlay2D& overlay() { return _overlay; }
  /// Called in order, each frame, while the 2D pass is built; the source must
  /// outlive the system or be removed first.
  void AddOverlaySource(OverlaySource* source);
  void RemoveOverlaySource(OverlaySource* source);

  /// Counts of the last frame drawn.
  const RenderStats& stats() const { return _stats; }
  /// The frame last handed to the backend (tests).
  const FrameData& lastFrame() const { return _frame; }

  /// The view a camera gives onto a target of this size.
  static RenderView MakeView(const Camera& camera, int width, int height);

 private:
  void CollectLights();
  void CollectDraws(unsigned cullingMask);

  std::unique_ptr<RenderBackend> _backend;
  FrameData _frame;
  Overlay2D _overlay;
  std::vector<OverlaySource*> _overlaySources;
  RenderStats _stats;
  Vec4 _planes[6];
};

}  // namespace tiptoe
