#pragma once
// The task list: goals from TableTask that complete when their counter
// reaches the target; each pays its reward once. Only the Uids of finished
// tasks are stored; completion is worked out again at every start.
#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/progression/ZK_Task.h"

namespace tiptoe {

class ZK_TaskSystem : public Singleton<ZK_TaskSystem> {
 public:
  /// Builds the tasks in file order and checks them; once, after the sign-in system.
  void Init();
  /// Every task updates its counter; also after every passed main-line level.
  void CheckAllTask();
  /// Takes the reward of a completed task; anything else is ignored.
  void UI_TaskCompleted(ZK_Task* task);
  /// A task of that kind (a plain task for a kind without a counter).
  static std::unique_ptr<ZK_Task> CrearteTask(ETaskType type);

  /// Tasks in state Completed; the main screen shows its task badge while above 0.
  int _isShowTaskTips = 0;
  std::vector<std::unique_ptr<ZK_Task>> _taskList;
  /// This start's copy of the stored Uids of finished tasks.
  std::vector<int> _archiveInfo;
};

}  // namespace tiptoe
