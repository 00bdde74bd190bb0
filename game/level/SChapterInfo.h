#pragma once
// One chapter of the main line, and where the current level lies in its chapter.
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

struct SCurChapterInfo {
  /// Index into the chapter list.
  int _curChapterIndex = 0;
  /// 1-based position of the current level in its chapter.
  int _curLevelIndex = 0;
  /// The chapter's level count.
  int _maxLevelNumber = 0;

  bool IsCurChapLastestLevel() const { return _curLevelIndex == _maxLevelNumber; }
};

}  // namespace tiptoe
