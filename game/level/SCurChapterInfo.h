#pragma once
// Where the current level lies in its chapter.
namespace tiptoe {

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
