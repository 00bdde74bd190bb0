#pragma once
// The process-wide cache behind each record class's loadAllData(): the table is
// read and parsed on the first successful call and handed out unchanged after
// that. A failed read caches nothing, so no caller ever sees half a table.
#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "game/DataModule/DataTable.h"
#include "game/DataModule/JsonHelper.h"
#include "game/DataModule/JsonPath.h"

namespace DataModule {

template <class Record>
class TableCache {
 public:
  /// The table, or null with the reason in `error` when its file is missing or
  /// does not read.
  static const DataTable<Record>* Load(std::string* error) {
    if (_table) return &*_table;
    std::string resource = std::string(JsonPath::JSON_PATH) + std::string(Record::ResourceName);
    std::optional<std::string> text = tiptoe::Resources::LoadText(resource);
    if (!text) {
      if (error) {
        auto file = tiptoe::Resources::FilePath(resource, ".json");
        *error = "~~~Table file " + JsonHelper::TableFileName(Record::ResourceName) + " is missing (" +
                 (file ? file->string() : std::string("no such path")) + ")";
      }
      return nullptr;
    }
    DataTable<Record> table;
    if (!JsonHelper::DeserializeFromJsonString(*text, Record::ResourceName, &table, error)) return nullptr;
    _table.emplace(std::move(table));
    return &*_table;
  }

  static bool IsLoaded() { return _table.has_value(); }
  /// Forgets the table so that the next Load reads the file again (tests only:
  /// the game never reloads a table).
  static void Clear() { _table.reset(); }

 private:
  static inline std::optional<DataTable<Record>> _table;
};

}  // namespace DataModule
