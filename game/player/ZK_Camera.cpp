/*
 * Positions the camera in two stages while leaving its rotation alone. Init blends two preset
 * positions by aspect ratio; FitFloor then stores a floor's box and ApplyFit computes the position
 * from it, replacing the preset. ApplyFit also records the screen size and HUD scale it used, and
 * Update compares these each frame, so the fit is solved again only when one of them differs.
 */
#include "game/player/ZK_Camera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/SUIFW/UIManager.h"

namespace tiptoe {
namespace {

/// Screen pixels per HUD canvas unit; 0 when no HUD is up.
float HudScale() {
  UIManager* ui = UIManager::existing();
  GameObject* root = ui ? ui->canvasRoot() : nullptr;
  const Canvas* canvas = root ? root->GetComponent<Canvas>() : nullptr;
  return canvas ? canvas->scaleFactor() : 0.f;
}

}  // namespace

void ZK_Camera::Init() {
  if (!_isAdapterCamera || Screen::height() <= 0) return;
  float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  // Clamping keeps t within 0 to 1, so the camera never leaves the line between the two positions.
  // An aspect of 0.5 gives t of about 0.378, while 0.75 is cut to 0.5625 and gives 1.
  aspect = Clamp(aspect, kTallAspect, kCommonAspect);
  const float t = (aspect - kTallAspect) / (kCommonAspect - kTallAspect);
  transform()->SetPosition(_commonPosition2 + (_commonPosition1 - _commonPosition2) * t);
}

ScreenBand ZK_Camera::FreeBand() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float scale = HudScale();
  if (w <= 0 || h <= 0 || scale <= 0) return {};
  // Canvas units times the scale are pixels, and dividing by the screen size makes fractions: a
  // top row of 100 units at scale 2 on 2000 pixels takes 0.1, so the band ends at 0.9.
  ScreenBand band{_hudSideGap * scale / w, _hudBottomRow * scale / h, 1 - _hudSideGap * scale / w,
                  1 - _hudTopRow * scale / h};
  // Rows that meet or cross leave nothing to fit into; the whole screen is better than no floor.
  if (band.right <= band.left || band.top <= band.bottom) return {};
  return band;
}

void ZK_Camera::FitFloor(const Bounds& floor) {
  _floor = floor;
  _hasFloor = true;
  ApplyFit();
}

void ZK_Camera::Update() {
  // A HUD that comes up after the floor changes the scale from 0, which triggers a refit with the
  // narrower band.
  if (_hasFloor && (Screen::width() != _fittedWidth || Screen::height() != _fittedHeight || HudScale() != _fittedScale))
    ApplyFit();
}

void ZK_Camera::ApplyFit() {
  // Recorded before the early return, so a fit that cannot be made is not tried again every frame,
  // only after the next change or FitFloor call.
  _fittedWidth = Screen::width();
  _fittedHeight = Screen::height();
  _fittedScale = HudScale();
  const Camera* camera = GetComponent<Camera>();
  if (!_isAdapterCamera || !camera || _fittedWidth <= 0 || _fittedHeight <= 0) return;
  transform()->SetPosition(CameraFit::Position(transform()->rotation(), camera->fieldOfView(), camera->aspect(),
                                               camera->nearClipPlane(), FreeBand(), _floor.min, _floor.max));
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Camera, [](auto& t) {
  t.Field("_isAdapterCamera", &tiptoe::ZK_Camera::_isAdapterCamera);
  t.Field("_commonPosition1", &tiptoe::ZK_Camera::_commonPosition1);
  t.Field("_commonPosition2", &tiptoe::ZK_Camera::_commonPosition2);
  t.Field("_hudTopRow", &tiptoe::ZK_Camera::_hudTopRow);
  t.Field("_hudBottomRow", &tiptoe::ZK_Camera::_hudBottomRow);
  t.Field("_hudSideGap", &tiptoe::ZK_Camera::_hudSideGap);
})
