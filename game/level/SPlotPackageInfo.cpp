/*
 * Answers unlock and completion questions about a plot package by looking up its saved progress in
 * the running scene manager on each call, so no progress is cached here and a missing manager
 * reads as a zeroed record.
 */
#include "game/level/SPlotPackageInfo.h"

#include "game/level/ZK_SceneManager.h"

namespace tiptoe {

const SPlotPackageArchiveInfo& SPlotPackageInfo::Progress() const {
  static const SPlotPackageArchiveInfo kNone;
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  return scene ? scene->PlotProgress(_levelType) : kNone;
}

int SPlotPackageInfo::GetUnlockParem() const { return _unlockParam - Progress()._unlockParam; }

// The saved index is zero-based: with _unlockLevel 5 this holds from index 4 on.
bool SPlotPackageInfo::IsLevelCheck() const {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  return scene && scene->_archiveInfo._curLevelIndex >= _unlockLevel - 1;
}

bool SPlotPackageInfo::IsMaxLevel() const {
  return Progress()._maxPlayLevel >= static_cast<int>(_levelInfoList.size()) - 1;
}

float SPlotPackageInfo::GetTrailingProgress() const {
  if (_levelInfoList.empty()) return 0;
  return static_cast<float>(Progress()._curLevelIndex) / static_cast<float>(_levelInfoList.size());
}

std::string SPlotPackageInfo::GetTrailingProgressString() const {
  return std::to_string(Progress()._curLevelIndex) + "/" + std::to_string(_levelInfoList.size());
}

}  // namespace tiptoe
