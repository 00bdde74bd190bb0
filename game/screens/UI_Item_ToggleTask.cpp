/*
 * Shows one task's counter, look and claim button, and hands a claim to the task system. Init
 * binds the task and must come first; each Refresh then reads the task's state and picks the
 * claimed or unclaimed look of the shared cell. The state shown last is kept to notice a claim
 * made between two refreshes.
 */
#include "game/screens/UI_Item_ToggleTask.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ZK_Task.h"
#include "game/progression/ZK_TaskSystem.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_ToggleTask, [](auto& t) {
  DescribeRewardToggle(t);
  t.Field("_textProgress", &UI_Item_ToggleTask::_textProgress);
})

using namespace screens;

namespace {
/// The claim button's label on a task row: one fixed word in every display language.
constexpr const char* kTextTaskGet = "获得";
}  // namespace

void UI_Item_ToggleTask::Init(ZK_Task* task) {
  _task = task;
  if (!task) return;
  ShowTexts();
  ShowReward(task->_taskRewardData);
  OnClaim([this] {
    if (ZK_TaskSystem* tasks = ZK_TaskSystem::existing()) tasks->UI_TaskCompleted(_task);
  });
}

void UI_Item_ToggleTask::ShowTexts() {
  if (_task) SetText(_textDes.Get(), _task->TaskDescription());
}

void UI_Item_ToggleTask::Refresh() {
  if (!_task) return;
  const ETaskState state = _task->TaskState();
  const int target = _task->_taskRecordNumber_Target;
  // The counter never shows more than the target: 7 against 5 reads "5/5". A finished task shows
  // the full target whatever its counter says now.
  const int count = state == ETaskState::Finished ? target : std::min(_task->TaskRecordNumber_Actually(), target);
  SetText(_textProgress.Get(), std::to_string(count) + "/" + std::to_string(target));
  switch (state) {
    case ETaskState::Completed:
      ShowUnclaimed(true);
      SetGet(kTextTaskGet);
      break;
    case ETaskState::Finished:
      // Animates only when the previous Refresh showed the reward waiting; a row already finished
      // at its first Refresh appears claimed without the flourish.
      ShowClaimed(_refreshed && _curState == ETaskState::Completed, _effMoney.Get(), transform()->position());
      SetGet(" ");
      break;
    case ETaskState::Tasking:
    case ETaskState::Failure:
      ShowUnclaimed(false);
      SetGet(" ");
      break;
  }
  _curState = state;
  _refreshed = true;
}

}  // namespace tiptoe
