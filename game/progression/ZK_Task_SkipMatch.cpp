#include "game/progression/ZK_Task_SkipMatch.h"

#include <algorithm>

#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"

namespace tiptoe {

void ZK_Task_SkipMatch::CheckTask() {
  // The level catalogue knows the count first: it hands its record to the
  // archive only after asking for this check.
  int passed = 0;
  if (const ZK_SceneManager* scene = ZK_SceneManager::existing())
    passed = scene->_archiveInfo._curLevelIndex;
  else if (const auto& progress = ZK_CoreData::instance()->_archivedData._levelUnlockInfo)
    passed = progress->_curLevelIndex;
  // Never shown above the target, also once the task is completed or finished
  // (completion alone lowers it only on the check that completes).
  _taskRecordNumber_Actually = std::min(passed, _taskRecordNumber_Target);
  IsCompletedTask();
}

}  // namespace tiptoe
