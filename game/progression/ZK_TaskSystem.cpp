/*
 * Creates the tasks from the table, marks those whose Uid is stored as finished, and lets the rest
 * check their counters. Claiming a completed task pays its reward and stores its Uid, so the next
 * start finds it finished.
 */
#include "game/progression/ZK_TaskSystem.h"

#include <algorithm>

#include "game/DataModule/DataModuleManager.h"
#include "game/core/GameScreens.h"
#include "game/data/ZK_CoreData.h"
#include "game/progression/ZK_RewardLogic.h"
#include "game/progression/ZK_Task_SkipMatch.h"

namespace tiptoe {

std::unique_ptr<ZK_Task> ZK_TaskSystem::CrearteTask(ETaskType type) {
  if (type == ETaskType::SkipMatch) return std::make_unique<ZK_Task_SkipMatch>();
  return std::make_unique<ZK_Task>();
}

void ZK_TaskSystem::Init() {
  ZK_CoreData* core = ZK_CoreData::instance();
  auto& stored = core->_archivedData._taskUidList;
  if (!stored) stored = std::vector<int>{};
  _archiveInfo = *stored;

  _taskList.clear();
  // Reset before any task changes state, because SetTaskState adjusts this count step by step.
  _isShowTaskTips = 0;
  for (const auto& row : DataModule::DataModuleManager::instance()->TableTaskData_Dictionary()) {
    std::unique_ptr<ZK_Task> task = CrearteTask(static_cast<ETaskType>(row.TaskType));
    task->Init(row);
    // Must come before CheckAllTask, or a task already paid would complete and could be claimed
    // again.
    if (std::find(_archiveInfo.begin(), _archiveInfo.end(), task->_uid) != _archiveInfo.end())
      task->SetTaskState(ETaskState::Finished);
    _taskList.push_back(std::move(task));
  }
  CheckAllTask();
}

void ZK_TaskSystem::CheckAllTask() {
  for (auto& task : _taskList) task->CheckTask();
}

void ZK_TaskSystem::UI_TaskCompleted(ZK_Task* task) {
  if (!task || task->TaskState() != ETaskState::Completed) return;
  // Leaving Completed before the payout makes a repeated call fail the check above.
  task->SetTaskState(ETaskState::Finished);
  ZK_RewardLogic::instance()->RewardSettlement(task->_taskRewardData);
  if (std::find(_archiveInfo.begin(), _archiveInfo.end(), task->_uid) == _archiveInfo.end()) {
    _archiveInfo.push_back(task->_uid);
    ZK_CoreData* core = ZK_CoreData::instance();
    core->_archivedData._taskUidList = _archiveInfo;
    core->SaveData();
  }
  GameScreens::Get().RefreshTask();
}

}  // namespace tiptoe
