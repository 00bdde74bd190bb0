/*
 * Turns drags and index requests into a timed slide of the content to one of the x positions that
 * Init works out from the grid. Init has to run first, because neither a drag's end nor
 * SetChildInIndex finds a target while the position list is empty. Drag events feed dargTimer and
 * stop a running slide, FindClosestPos picks the page, StartSnap records the slide and Update
 * plays it.
 */
#include "game/ui/ScrollViweCenterOnChild.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(ScrollViweCenterOnChild, [](auto& t) { t.Field("centerDur", &ScrollViweCenterOnChild::centerDur); })

void ScrollViweCenterOnChild::Init() {
  _scrollView = GetComponent<ScrollRect>();
  if (!_scrollView) {
    Log::Error("CenterOnChild: No ScrollRect");
    return;
  }
  _container = _scrollView->content;
  GridLayoutGroup* grid = _container ? _container->gameObject()->GetComponent<GridLayoutGroup>() : nullptr;
  if (!grid) {
    Log::Error("CenterOnChild: No GridLayoutGroup on the ScrollRect's content");
    return;
  }
  // Centring an end child can pull the content's edge into the viewport, so the movement must not
  // be bound to the content's edges.
  _scrollView->movementType = MovementType::Unrestricted;
  auto* viewRt = GetComponent<RectTransform>();
  float viewWidth = viewRt ? viewRt->rect().width : 0;
  // The content x that centres child 0; each further child needs the content one cell plus one gap
  // further left. Viewport 600, cell 200 and spacing 20 give 200, -20, -240.
  float childPosX = viewWidth * 0.5f - grid->cellSize.x * 0.5f;
  _childrenPos.push_back(childPosX);
  for (int i = 1; i < _container->transform()->childCount(); ++i) {
    childPosX -= grid->cellSize.x + grid->spacing.x;
    _childrenPos.push_back(childPosX);
  }
}

void ScrollViweCenterOnChild::OnBeginDrag(PointerEventData&) { dargTimer = 0; }

void ScrollViweCenterOnChild::OnDrag(PointerEventData&) {
  _centering = false;
  dargTimer += Time::deltaTime();
}

void ScrollViweCenterOnChild::OnEndDrag(PointerEventData& e) {
  RectTransform* c = _container.Get();
  if (!c || _childrenPos.empty()) return;
  _targetPos = FindClosestPos(c->anchoredPosition.x, e);
  StartSnap(_targetPos);
}

void ScrollViweCenterOnChild::StartSnap(float target) {
  RectTransform* c = _container.Get();
  if (!c) return;
  _targetPos = target;
  _startCenterV = Vec3(c->anchoredPosition, 0);
  _centerTimer = 0;
  _centering = true;
}

// Also makes the choice current and tells onCenter, even when the page stays the same. The
// position list must not be empty. Equal distances keep the lower index.
float ScrollViweCenterOnChild::FindClosestPos(float currentPos, const PointerEventData& e) {
  int closest = 0;
  float best = std::abs(_childrenPos[0] - currentPos);
  for (int i = 1; i < static_cast<int>(_childrenPos.size()); ++i) {
    float d = std::abs(_childrenPos[i] - currentPos);
    if (d < best) best = d, closest = i;
  }
  if (closest == curChildIndex && dargTimer < 0.2f && glm::length(e.position - e.pressPosition) > 50) {
    // A flick: the page turns even though the content barely moved.
    closest += e.position.x < e.pressPosition.x ? 1 : -1;
  }
  // A flick past either end stays there: index 0 minus 1 becomes 0 again.
  closest = std::clamp(closest, 0, static_cast<int>(_childrenPos.size()) - 1);
  curChildIndex = closest;
  onCenter.Invoke(GetCurCenterChild());
  return _childrenPos[closest];
}

void ScrollViweCenterOnChild::Update() {
  if (!_centering) return;
  RectTransform* c = _container.Get();
  if (!c) {
    _centering = false;
    return;
  }
  // A centerDur of zero or less goes straight to the exact target below; with 0.5, a timer of 0.25
  // puts the content half way.
  if (_centerTimer < centerDur) {
    float f = centerDur > 0 ? _centerTimer / centerDur : 1;
    c->anchoredPosition = {_startCenterV.x + (_targetPos - _startCenterV.x) * f, _startCenterV.y};
    _centerTimer += Time::deltaTime();
  } else {
    c->anchoredPosition = {_targetPos, _startCenterV.y};
    _centering = false;
    _centerTimer = 0;
  }
}

// The index counts as current at once, but the move waits 0.02 s and checks the range only then,
// against the positions known at that time. onCenter is not called.
void ScrollViweCenterOnChild::SetChildInIndex(int index, bool hasAnim) {
  curChildIndex = index;
  Invoke("SetChildInIndex", 0.02f, [this, index, hasAnim] {
    if (index < 0 || index >= static_cast<int>(_childrenPos.size())) return;
    if (hasAnim) {
      StartSnap(_childrenPos[index]);
    } else if (RectTransform* c = _container.Get()) {
      c->anchoredPosition = {_childrenPos[index], c->anchoredPosition.y};
    }
  });
}

GameObject* ScrollViweCenterOnChild::GetCurCenterChild() const {
  RectTransform* c = _container.Get();
  if (!c || curChildIndex < 0 || curChildIndex >= c->transform()->childCount()) return nullptr;
  return c->transform()->GetChild(curChildIndex)->gameObject();
}

}  // namespace tiptoe
