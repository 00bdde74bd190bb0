/*
 * Runs the simulated ad from Update(): while a site is playing, it puts itself on top of the
 * overlays, looks for a close request, then clears the input; the SDK's clock advances every
 * frame, ad or not. DrawOverlay() paints the panel from the SDK's current state, so it keeps no ad
 * state of its own. Both do nothing once the SDK pointer is detached.
 */
#include "engine/platform/DesktopAdOverlay.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopNativeSdk.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/RenderSystem.h"

namespace tiptoe {
namespace {

// 5 x 7 block letters for the panel's one line; rows top to bottom, bit 4 = left column.
struct Glyph {
  char c;
  unsigned char rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}}, {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
};

void DrawText(Overlay2D& overlay, const char* text, float centerX, float centerY, float cell, const Color& color) {
  size_t n = std::strlen(text);
  // Each letter takes 5 cells plus 1 of gap, and the last gap is dropped. Ten characters at cell
  // 12 are 10 * 72 - 12 = 708 pixels wide.
  float width = static_cast<float>(n) * 6 * cell - cell;
  float x = centerX - width / 2;
  float top = centerY + 3.5f * cell;
  for (size_t i = 0; i < n; ++i, x += 6 * cell) {
    const Glyph* g = std::find_if(std::begin(kGlyphs), std::end(kGlyphs), [&](const Glyph& gl) { return gl.c == text[i]; });
    // A character without a glyph, such as the space, draws nothing, but the loop still moves x
    // on.
    if (g == std::end(kGlyphs)) continue;
    // Y grows upwards, so rows are placed downwards from top.
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g->rows[row] & (0x10 >> col))
          overlay.DrawRect({x + col * cell, top - (row + 1) * cell, cell, cell}, color);
  }
}

void DrawBar(Overlay2D& overlay, Vec2 from, Vec2 to, float thickness, const Color& color) {
  Vec2 d = to - from;
  // A normal of half the thickness widens the line to both sides. From (0, 0) to (10, 0) with
  // thickness 2 it is (0, 1). The two ends must differ, as a zero vector cannot be normalized.
  Vec2 n = glm::normalize(Vec2(-d.y, d.x)) * (thickness / 2);
  Vec2 corners[4] = {from - n, from + n, to + n, to - n};
  Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  overlay.DrawQuad(corners, uvs, color);
}

bool Inside(const PixelRect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace

PixelRect DesktopAdOverlay::CloseBox(int screenWidth, int screenHeight) {
  // On a 1920 x 1080 screen the size is 97.2 and the margin 32.4, which puts the corner at
  // (1790.4, 950.4). The 24 pixel minimum takes over when the shorter side is below about 267.
  float size = std::max(24.f, 0.09f * static_cast<float>(std::min(screenWidth, screenHeight)));
  float margin = size / 3;
  return {static_cast<float>(screenWidth) - size - margin, static_cast<float>(screenHeight) - size - margin, size, size};
}

bool DesktopAdOverlay::CloseRequested() const {
  if (Input::GetKeyDown(Key::Escape)) return true;
  PixelRect box = CloseBox(Screen::width(), Screen::height());
  if (Input::GetMouseButtonDown(0) && Inside(box, Input::mousePosition())) return true;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    // Only a touch that starts in the box counts, so a finger already down or sliding in does not
    // close the ad.
    if (t.phase == TouchPhase::Began && Inside(box, t.position)) return true;
  }
  return false;
}

void DesktopAdOverlay::Subscribe() {
  RenderSystem* render = World::Current().GetSystem<RenderSystem>();
  if (_render && _render != render) _render->RemoveOverlaySource(this);
  _render = render;
  if (!_render) return;
  // Drawn after every other overlay source: an ad covers the game's own screens.
  _render->RemoveOverlaySource(this);
  // Repeated every frame while an ad plays, so a source added in the meantime ends up below the ad
  // again.
  _render->AddOverlaySource(this);
}

void DesktopAdOverlay::Update() {
  if (!_sdk) return;
  bool playing = !_sdk->playingSite().empty();
  if (playing) {
    Subscribe();
    // The close request must be read before the reset wipes the input. The reset still follows a
    // close, so the same tap or key does not also reach the game.
    if (CloseRequested()) _sdk->CloseEarly();
    Input::Reset();
  }
  _sdk->Advance(Time::deltaTime());
}

void DesktopAdOverlay::OnDestroy() {
  // The render system holds a plain pointer to this object, which must be gone before the object
  // is.
  if (_render) _render->RemoveOverlaySource(this);
  _render = nullptr;
}

void DesktopAdOverlay::DrawOverlay(Overlay2D& overlay) {
  // The overlay stays subscribed after an ad ends, so it has to draw nothing then.
  if (!_sdk || _sdk->playingSite().empty()) return;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // A clip left by an earlier source would otherwise crop the panel.
  overlay.ClearClip();
  overlay.DrawRect({0, 0, w, h}, Color(0.05f, 0.05f, 0.08f, 0.94f));
  float cell = std::max(2.f, std::min(w, h) / 90);
  DrawText(overlay, "AD PLAYING", w / 2, h * 0.55f, cell, Color(1, 0.85f, 0.2f, 1));

  float barWidth = w * 0.7f, barHeight = std::max(6.f, cell * 2);
  float length = _sdk->settings().adSeconds;
  // A length of zero shows a full bar instead of dividing by zero; 12 seconds of 30 fill 0.4 of
  // it.
  float done = length > 0 ? std::clamp(_sdk->playedSeconds() / length, 0.f, 1.f) : 1.f;
  PixelRect bar{(w - barWidth) / 2, h * 0.42f, barWidth, barHeight};
  overlay.DrawRect(bar, Color(1, 1, 1, 0.25f));
  overlay.DrawRect({bar.x, bar.y, barWidth * done, barHeight}, Color(1, 0.85f, 0.2f, 1));

  // Uses the same box as the hit test, so the drawn cross and the clickable area match.
  PixelRect box = CloseBox(Screen::width(), Screen::height());
  overlay.DrawRect(box, Color(1, 1, 1, 0.2f));
  float inset = box.width * 0.25f;
  Vec2 bl(box.x + inset, box.y + inset), tr(box.x + box.width - inset, box.y + box.height - inset);
  Vec2 tl(bl.x, tr.y), br(tr.x, bl.y);
  DrawBar(overlay, bl, tr, box.width * 0.1f, Color::White());
  DrawBar(overlay, tl, br, box.width * 0.1f, Color::White());
}

}  // namespace tiptoe
