#pragma once
// Snaps a horizontal scroll view whose content is a grid to one child at a
// time: after a drag the nearest child is centred over `centerDur` seconds; a
// quick flick (under 0.2 s, more than 50 pixels) on the centred child moves
// to its neighbour. The content's x is its anchored position (content and
// viewport anchored and pivoted at their left edge).
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

namespace tiptoe {

class RectTransform;
class ScrollRect;

class ScrollViweCenterOnChild : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  TIPTOE_COMPONENT(ScrollViweCenterOnChild)

 public:
  float centerDur = 0.5f;
  UIEvent<GameObject*> onCenter;

  void Init();
  void SetChildInIndex(int index, bool hasAnim);
  GameObject* GetCurCenterChild() const;
  int CurChildIndex() const { return curChildIndex; }
  const std::vector<float>& childrenPositions() const { return _childrenPos; }
  bool centering() const { return _centering; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void Update() override;

 private:
  float FindClosestPos(float currentPos, const PointerEventData& e);
  void StartSnap(float target);

  Ref<ScrollRect> _scrollView;
  Ref<RectTransform> _container;
  std::vector<float> _childrenPos;
  float _targetPos = 0;
  bool _centering = false;
  float _centerTimer = 0;
  Vec3 _startCenterV{0};
  int curChildIndex = 0;
  float dargTimer = 0;
};

}  // namespace tiptoe
