#pragma once
// Cross-checks between the loaded tables: every ID one table names in another
// exists, the fixed rows are there, and the rules the systems rely on without a
// fallback hold (chapters cover the main line, each skill has its guide level,
// chest rooms hold nine chests, the fallback drop group pays coins...). The
// game does not run it; the content tests and the tablecheck tool do.
#include <string>
#include <vector>

#include "game/DataModule/DataModuleManager.h"

namespace DataModule {

class TableContentCheck {
 public:
  /// One readable line per broken rule, in table order; empty when consistent.
  static std::vector<std::string> Check(const DataModuleManager& tables);

  /// A content file that a table names by resource path.
  struct ResourceRef {
    std::string path;       ///< resource path, e.g. "Image/Icon/Skin/Skin_Agent"
    std::string extension;  ///< ".json" for templates, ".png" for sprites
    std::string source;     ///< "TableSkin row 1 SkinIcon"
  };
  /// Every floor template, character and effect template and sprite the tables
  /// name, in table order, each path once.
  static std::vector<ResourceRef> ReferencedResources(const DataModuleManager& tables);

  /// The text IDs the game's code uses directly (level titles, the language
  /// title, unlock and calendar texts, the reminder titles).
  static const std::vector<int>& RequiredTextIds();
};

}  // namespace DataModule
