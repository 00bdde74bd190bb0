#pragma once
// One chapter of the main line.
namespace tiptoe {

struct SChapterInfo {
  /// Position in the chapter list.
  int _id = 0;
  /// Levels in the chapter.
  int _levelNumber = 0;
  /// Skin Uid of the boss at the exit of its last level; -1 for none.
  int _bossID = -1;
  /// 1-based main-line level numbers of its first and last level.
  int _beginNumber = 0;
  int _endNumber = 0;
  /// 1-based position in the chapter of the level that introduces a skill; -1 for none.
  int _guideIndex = -1;
  /// That skill (an ESkillType value).
  int _skillType = 0;
};

}  // namespace tiptoe
