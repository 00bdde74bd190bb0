/*
 * Fills a task from its table row and moves it from Tasking through Completed to Finished. State
 * changes go through SetTaskState, which keeps the task system's badge count right.
 */
#include "game/progression/ZK_Task.h"

#include "game/localization/LanguageMgr.h"
#include "game/progression/ZK_TaskSystem.h"

namespace tiptoe {

void ZK_Task::Init(const DataModule::TableTaskData& data) {
  _uid = data.Uid;
  _taskType = static_cast<ETaskType>(data.TaskType);
  _taskRecordNumber_Target = data.TaskTargetParam;
  _taskRewardData = SRewardData(data.RewardType, data.RewardValue);
  _taskDescription = data.TaskDescription;
  SetTaskState(ETaskState::Tasking);
  InitOneself();
}

std::string ZK_Task::TaskDescription() const {
  return LanguageMgr::GetInstance()->ShowText(_taskDescription);
}

bool ZK_Task::IsCompletedTask() {
  if (_taskState != ETaskState::Tasking) return false;
  if (_taskRecordNumber_Actually < _taskRecordNumber_Target) return false;
  // Cuts off any excess: a counter of 7 with a target of 5 becomes 5.
  _taskRecordNumber_Actually = _taskRecordNumber_Target;
  SetTaskState(ETaskState::Completed);
  return true;
}

void ZK_Task::CheckTask() {
  if (_taskState == ETaskState::Tasking) IsCompletedTask();
}

void ZK_Task::SetTaskState(ETaskState value) {
  if (value == _taskState) return;
  int& badge = ZK_TaskSystem::instance()->_isShowTaskTips;
  // Completing adds one and finishing takes it off again; going straight from Tasking to Finished
  // leaves the count alone.
  if (_taskState == ETaskState::Completed) badge -= 1;
  if (value == ETaskState::Completed) badge += 1;
  _taskState = value;
}

}  // namespace tiptoe
