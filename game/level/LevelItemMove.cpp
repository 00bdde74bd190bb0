#include "game/level/LevelItemMove.h"

#include "engine/core/Time.h"

namespace tiptoe {

void LevelItemMove::OnEnable() {
  // Content always gives a moving piece at least one move; an empty chain stands still.
  if (listLevelItemData.empty()) return;
  Invoke("StartMove", startDelay, [this] { _chain = StartRoutine(MoveChain()); });
}

void LevelItemMove::OnDisable() { CancelInvoke("StartMove"); }

Routine LevelItemMove::MoveChain() {
  for (;;) {
    const LevelItemMoveData d = listLevelItemData[_dataIndex];
    const Vec3 start = transform()->position();
    float elapsed = 0;
    // The move ends in the first frame at which its time is up, where the last
    // blend left it: a hair short of the target, as the level design expects.
    while (elapsed < d.timer) {
      transform()->SetPosition(start + d.moveDir * (elapsed / d.timer));
      elapsed += Time::deltaTime();
      co_await WaitNextFrame{};
    }
    _dataIndex = (_dataIndex + 1) % static_cast<int>(listLevelItemData.size());
    if (d.timer <= 0) co_await WaitNextFrame{};  // a zero-length move must not spin within one frame
  }
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::LevelItemMove, [](auto& t) {
  t.Field("startDelay", &tiptoe::LevelItemMove::startDelay);
  t.Field("listLevelItemData", &tiptoe::LevelItemMove::listLevelItemData);
})
