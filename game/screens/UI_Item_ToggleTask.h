#pragma once
// One row of the task list: the task's description and reward, and a button
// to take the reward once the task is complete. Taking it goes to the task
// system, which asks the coordinator to refresh the list afterwards.
#include "game/progression/ETaskType.h"
#include "game/screens/UI_Item_RewardToggle.h"

namespace tiptoe {

class ZK_Task;

class UI_Item_ToggleTask : public UI_Item_RewardToggle {
  TIPTOE_COMPONENT(UI_Item_ToggleTask)

 public:
  /// The counter against the target ("3/5").
  Ref<Text> _textProgress;

  /// The row of `task`, which outlives it (the task system keeps its tasks for the process).
  void Init(ZK_Task* task);
  /// The look of the task's current state; a reward taken since the last refresh flourishes.
  void Refresh();
  /// The description in the current language.
  void ShowTexts();

  ZK_Task* task() const { return _task; }
  ETaskState _curState = ETaskState::Tasking;

 private:
  ZK_Task* _task = nullptr;
  bool _refreshed = false;
};

}  // namespace tiptoe
