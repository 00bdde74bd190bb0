#pragma once
// The screen of a simulated rewarded ad on the desktop: drives the desktop
// SDK stand-in each frame (ad timer, delivery of its answers) and, while an
// ad plays, covers the game with a dark panel reading "AD PLAYING", a
// progress bar and a close box in the top-right corner. A tap or click on the
// box, or Escape, closes the ad before its end. Like a phone's ad screen, it
// takes all input while it plays: the game sees no touches, clicks or keys.
#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"
#include "engine/render/OverlaySource.h"

namespace tiptoe {

class DesktopNativeSdk;
class RenderSystem;
struct PixelRect;

class DesktopAdOverlay : public Component, public OverlaySource {
 public:
  /// Drives `sdk`, which must outlive it or be detached first.
  explicit DesktopAdOverlay(DesktopNativeSdk* sdk) : _sdk(sdk) {}
  /// The SDK is going away; the overlay stops driving it.
  void Detach() { _sdk = nullptr; }

  /// Before every game component, so the input it swallows reaches none of them.
  int ExecutionOrder() const override { return -1000000; }
  void Update() override;
  void OnDestroy() override;
  void DrawOverlay(Overlay2D& overlay) override;

  /// The close box for a screen of this size (pixels, origin bottom left).
  static PixelRect CloseBox(int screenWidth, int screenHeight);

 private:
  bool CloseRequested() const;
  void Subscribe();

  DesktopNativeSdk* _sdk;
  RenderSystem* _render = nullptr;
};

}  // namespace tiptoe
