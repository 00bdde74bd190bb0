#pragma once
// One goal of the task list, built from a TableTask row. A plain task's
// counter never moves; kinds that count something override CheckTask.
#include <string>

#include "game/DataModule/TableTaskData.h"
#include "game/progression/ETaskType.h"
#include "game/progression/SRewardData.h"

namespace tiptoe {

class ZK_Task {
 public:
  virtual ~ZK_Task() = default;

  /// Takes the row's identity, target and reward; the description in the current language.
  void Init(const DataModule::TableTaskData& data);
  /// Completes the task when its counter has reached the target; true when it did now.
  bool IsCompletedTask();
  /// Set-up of a derived kind, after Init.
  virtual void InitOneself() {}
  /// Updates the counter and checks completion.
  virtual void CheckTask();
  virtual void DoUpdate(float /*dt*/) {}

  ETaskState TaskState() const { return _taskState; }
  /// Entering or leaving Completed moves the task system's badge count.
  void SetTaskState(ETaskState value);
  int TaskRecordNumber_Actually() const { return _taskRecordNumber_Actually; }
  void SetTaskRecordNumber_Actually(int value) { _taskRecordNumber_Actually = value; }

  int _uid = 0;
  ETaskType _taskType = ETaskType::SkipMatch;
  int _taskRecordNumber_Target = 0;
  /// Text ID of the description, looked up when shown (it follows a change of language).
  int _taskDescription = -1;
  std::string TaskDescription() const;
  SRewardData _taskRewardData;
  int _taskRecordNumber_Actually = 0;
  ETaskState _taskState = ETaskState::Tasking;
};

}  // namespace tiptoe
