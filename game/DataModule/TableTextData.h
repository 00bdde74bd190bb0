#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/DataModule/DataModuleBase.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

/// One localized text: a row ID is a text ID shown through the localization.
/// Read from "Json/TableText"; fields in declaration order are the JSON keys.
class TableTextData : public DataModuleBase {
 public:
  /// the row key
  int ID = 0;
  /// English; also the fallback of an empty column
  std::string EN;
  /// simplified Chinese
  std::string CN;
  /// traditional Chinese
  std::string HK;
  /// Japanese
  std::string JA;
  /// Korean
  std::string KO;
  /// Italian
  std::string IT;
  /// French
  std::string FR;
  /// Portuguese
  std::string PT;
  /// Spanish
  std::string ES;
  /// German
  std::string DE;
  /// not read
  std::string ETC;
  /// not read; where the text is shown, for translators
  std::string DESC;

  static constexpr std::string_view ResourceName = "TableText";
  /// The table, read on the first call and cached for the process; null
  /// with the reason in `error` when its file is missing or does not read.
  static const DataTable<TableTextData>* loadAllData(std::string* error = nullptr);
  /// Forgets the cached table (test reset only).
  static void ClearCache();
  /// The fields in declaration order, for the table reader.
  static std::span<const FieldBinding> Fields();
};

}  // namespace DataModule
