#pragma once
// Progress of one plot package, owned by the level catalogue.
namespace tiptoe {

struct SPlotPackageArchiveInfo {
  /// Unlock ads watched for it.
  int _unlockParam = 0;
  /// Index of its next level.
  int _curLevelIndex = 0;
  /// Highest level index passed.
  int _maxPlayLevel = 0;
  /// Level number of the last first-play report.
  int _levelIndexData = 0;
  /// Its completion reward was paid.
  bool _isCashing = false;

  friend bool operator==(const SPlotPackageArchiveInfo&, const SPlotPackageArchiveInfo&) = default;
};

}  // namespace tiptoe
