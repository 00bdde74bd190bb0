#pragma once
// Kind of a level; each kind but Normal (the main line) is one plot package.
// The numbers key the archive's plot package progress and the table rows.
namespace tiptoe {

enum class ELevelType : int {
  Normal = 0,
  Space = 1,
  Football = 2,
  Mirror = 3,
  Hard = 4,
  Glass = 5,
  Dark = 6,
  Kill = 7,
  Small = 8,
};

}  // namespace tiptoe
