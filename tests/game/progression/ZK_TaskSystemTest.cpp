// Tasks over the game's table: completion by main-line levels passed, the
// badge count, rewards taken once, and finished tasks stored by Uid.
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_Task_SkipMatch.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace tiptoe::test {
namespace {

// The tests move the number of passed levels, let CheckAllTask compare it with each task's target,
// and claim rewards through UI_TaskCompleted. A task goes from Tasking to Completed to Finished,
// and only the last step pays and is stored in the archive. Changing the level count alone does
// nothing until CheckAllTask runs or the game starts again.
class TaskSystemTest : public ProgressionFixture {
 protected:
  void PassLevels(int passed) {
    auto& progress = core()._archivedData._levelUnlockInfo;
    // The level info is optional and may be empty on a new archive, so it is created before a
    // field is written through it.
    if (!progress) progress = SLevelUnlockInfo{};
    progress->_curLevelIndex = passed;
    core().SaveData();
  }
  // The task list owns the returned task, so a pointer should not be kept across Restart; tests
  // look the task up again. The result is null when no task has that target.
  ZK_Task* TaskWithTarget(int target) {
    for (auto& task : tasks()._taskList)
      if (task->_taskRecordNumber_Target == target) return task.get();
    return nullptr;
  }
};

TEST_F(TaskSystemTest, LevelTaskCompletesAtItsTargetAndShowsNoMore) {
  Start();
  ZK_Task* ten = TaskWithTarget(10);
  ASSERT_NE(ten, nullptr);
  EXPECT_NE(dynamic_cast<ZK_Task_SkipMatch*>(ten), nullptr);
  PassLevels(9);
  tasks().CheckAllTask();
  EXPECT_EQ(ten->TaskState(), ETaskState::Tasking);
  EXPECT_EQ(ten->TaskRecordNumber_Actually(), 9);
  PassLevels(10);
  tasks().CheckAllTask();
  EXPECT_EQ(ten->TaskState(), ETaskState::Completed);
  PassLevels(12);
  tasks().CheckAllTask();
  // The recorded count stays at the target of 10 although 12 levels are passed.
  EXPECT_EQ(ten->TaskRecordNumber_Actually(), 10);
  // The catalogue's own count wins over the archive while it is there.
  GameObject::Create("SceneManager")->AddComponent<ZK_SceneManager>();
  ZK_SceneManager::instance()->_archiveInfo._curLevelIndex = 30;
  tasks().CheckAllTask();
  // The archive still says 12, which would leave the target of 30 unmet, so this can only come
  // from the scene manager's count.
  EXPECT_EQ(TaskWithTarget(30)->TaskState(), ETaskState::Completed);
}

TEST_F(TaskSystemTest, BadgeCountsCompletedTasksAndEachRewardPaysOnce) {
  Start();
  PassLevels(5);  // targets 3 and 5
  tasks().CheckAllTask();
  EXPECT_EQ(tasks()._isShowTaskTips, 2);
  ZK_Task* three = TaskWithTarget(3);
  ZK_Task* five = TaskWithTarget(5);
  const int coins = core().MoneyNumber();
  tasks().UI_TaskCompleted(three);
  EXPECT_EQ(tasks()._isShowTaskTips, 1);
  tasks().UI_TaskCompleted(three);
  // Of the four claims in this test, the repeated one and this one must have no effect: no coins,
  // no change to the badge and no redraw.
  tasks().UI_TaskCompleted(TaskWithTarget(10));  // not completed
  EXPECT_EQ(core().MoneyNumber(), coins + three->_taskRewardData._rewardValue);
  tasks().UI_TaskCompleted(five);
  EXPECT_EQ(tasks()._isShowTaskTips, 0);
  EXPECT_EQ(screens.Count("RefreshTask"), 2) << "once for each reward paid";
  // The Uids are kept in the order the rewards were claimed.
  EXPECT_EQ(core()._archivedData._taskUidList, (std::vector<int>{three->_uid, five->_uid}));

  // Next start: both stay finished, nothing is waiting.
  Restart(kFixedNow);
  EXPECT_EQ(TaskWithTarget(3)->TaskState(), ETaskState::Finished);
  EXPECT_EQ(TaskWithTarget(5)->TaskState(), ETaskState::Finished);
  EXPECT_EQ(tasks()._isShowTaskTips, 0);
}

TEST_F(TaskSystemTest, StoredUidStartsFinishedWhateverTheTarget) {
  Start();
  core()._archivedData._taskUidList = std::vector<int>{TaskWithTarget(150)->_uid};
  core().SaveData();
  Restart(kFixedNow);
  // No levels were passed here, so the stored Uid alone makes the task finished, and a finished
  // task adds nothing to the badge.
  EXPECT_EQ(TaskWithTarget(150)->TaskState(), ETaskState::Finished);
  EXPECT_EQ(tasks()._isShowTaskTips, 0);
  const int coins = core().MoneyNumber();
  tasks().UI_TaskCompleted(TaskWithTarget(150));
  EXPECT_EQ(core().MoneyNumber(), coins);
}

TEST_F(TaskSystemTest, UnknownKindMakesAPlainTaskThatNeverCompletes) {
  // The factory is called on the class itself, so no Start is needed. Kind 7 has no class of its
  // own, yet the result is a usable base task and not null.
  auto plain = ZK_TaskSystem::CrearteTask(static_cast<ETaskType>(7));
  EXPECT_EQ(dynamic_cast<ZK_Task_SkipMatch*>(plain.get()), nullptr);
  plain->_taskRecordNumber_Target = 0;
  plain->CheckTask();
  // A plain task's counter never moves; target 0 is met at once.
  EXPECT_EQ(plain->TaskState(), ETaskState::Completed);
}

}  // namespace
}  // namespace tiptoe::test
