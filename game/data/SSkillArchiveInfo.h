#pragma once
// Level and cool-down of one skill; the archive keeps one per skill table row, in row order.
namespace tiptoe {

struct SSkillArchiveInfo {
  int _level = 1;
  /// Seconds left.
  float _coolDown = 0;

  friend bool operator==(const SSkillArchiveInfo&, const SSkillArchiveInfo&) = default;
};

}  // namespace tiptoe
