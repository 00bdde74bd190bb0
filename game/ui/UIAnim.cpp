/*
 * Plays the move and scale steps listed for UI rectangles as frame-by-frame routines.
 * StyleMove_Play starts one routine per list entry, so entries run side by side while the steps
 * inside an entry run one after another. The routine ids are kept so that a later play can stop
 * them first.
 */
#include "game/ui/UIAnim.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UIAnim, [](auto& t) {
  t.Field("list", &UIAnim::list);
  t.Field("str", &UIAnim::str);
})

float UIAnim::GetAllTime() const {
  float total = 0;
  for (const UI_AnimData& d : list) {
    if (d.style == UI_Anim_Style::move)
      for (const UI_MoveData& m : d.MoveData) total += m.timer;
    else
      for (const UI_ScaleData& s : d.ScaleData) total += s.timer;
  }
  return total;
}

void UIAnim::StopAnimRoutines() {
  for (RoutineId id : _routines) StopRoutine(id);
  _routines.clear();
}

void UIAnim::StyleMove_Play(std::function<void()> action) {
  // Every UIAnim on the object is stopped, not just this one, so that two of them do not drive the
  // same rectangle at once.
  std::vector<UIAnim*> all;
  gameObject()->GetComponents(all);
  for (UIAnim* a : all) a->StopAnimRoutines();
  // Each entry's routine gets the action, so it runs once per entry that finishes, and not at all
  // for an empty list.
  for (const UI_AnimData& d : list)
    _routines.push_back(StartRoutine(d.style == UI_Anim_Style::move ? PlayMove(d, action) : PlayScale(d, action)));
}

// The parameters are taken by value because the routine outlives the call and must not refer to
// the caller's data.
Routine UIAnim::PlayMove(UI_AnimData data, std::function<void()> action) {
  for (const UI_MoveData& step : data.MoveData) {
    RectTransform* rt = data.rectT.Get();
    if (!rt) break;
    float t = 0;
    Vec2 start = rt->anchoredPosition;
    // Showing slides to the origin, hiding slides out to the offset. Hiding Left by 500 from x = 0
    // is at -250 halfway through.
    Vec2 end(0);
    if (data.isHide) {
      switch (step.dir) {
        case EDirection::Left: end = {-step.offset, 0}; break;
        case EDirection::Right: end = {step.offset, 0}; break;
        case EDirection::Top: end = {0, step.offset}; break;
        case EDirection::Bottom: end = {0, -step.offset}; break;
        case EDirection::None: break;
      }
    }
    while (t <= step.timer) {
      t += Time::deltaTime();
      // Clamping makes the last pass land exactly on the end; a zero timer jumps there without
      // dividing by zero.
      float f = step.timer > 0 ? std::min(t / step.timer, 1.f) : 1.f;
      // Fetched again each frame, since the rectangle may disappear while the routine waits.
      if (RectTransform* r = data.rectT.Get()) {
        if (step.dir == EDirection::Left || step.dir == EDirection::Right)
          r->anchoredPosition = {start.x + (end.x - start.x) * f, 0};
        else if (step.dir == EDirection::Top || step.dir == EDirection::Bottom)
          r->anchoredPosition = {0, start.y + (end.y - start.y) * f};
      }
      co_await WaitNextFrame{};
    }
  }
  if (action) action();
  co_await WaitNextFrame{};
}

Routine UIAnim::PlayScale(UI_AnimData data, std::function<void()> action) {
  for (const UI_ScaleData& step : data.ScaleData) {
    float t = 0;
    // The start scale is set outright, whatever scale the rectangle had before.
    if (RectTransform* r = data.rectT.Get()) r->transform()->SetLocalScale(Vec3(step.startScale));
    while (t <= step.timer) {
      t += Time::deltaTime();
      float f = step.timer > 0 ? std::min(t / step.timer, 1.f) : 1.f;
      if (RectTransform* r = data.rectT.Get())
        r->transform()->SetLocalScale(Vec3(step.startScale + (step.targetScale - step.startScale) * f));
      co_await WaitNextFrame{};
    }
  }
  if (action) action();
  co_await WaitNextFrame{};
}

}  // namespace tiptoe
