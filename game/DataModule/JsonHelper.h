#pragma once
// Reads a table text into records: one JSON object whose members are rows keyed
// by their decimal row ID, each row an object of fields named as the record's
// fields. Unknown keys are ignored and absent fields keep their zero value, so
// tables may carry notes for their authors; a value of the wrong form, a row ID
// that is not a number or that appears twice, and a text that is not JSON are
// refused with a message that names the file or the table, row and field.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/DataModule/DataTable.h"
#include "game/DataModule/FieldBinding.h"

namespace DataModule {

class JsonHelper {
 public:
  /// Parses `text`, the table `tableName`, into `out`. On failure `out` is left
  /// untouched and `error` (when given) receives the one-line message.
  template <class Record>
  static bool DeserializeFromJsonString(std::string_view text, std::string_view tableName, DataTable<Record>* out,
                                        std::string* error) {
    DataTable<Record> table;
    Record row;
    RowSink sink;
    sink.begin = [&row](int id) -> void* {
      row = Record();
      row.ID = id;
      return &row;
    };
    sink.commit = [&table, &row]() { return table.Add(std::move(row)); };
    if (!ParseRows(text, tableName, Record::Fields(), sink, error)) return false;
    *out = std::move(table);
    return true;
  }

  /// Where and why a text is not valid JSON, as "line L, column C: reason".
  /// Only for texts already known to be broken: it re-reads the whole text.
  static std::string DescribeSyntaxError(std::string_view text);

  /// "Json/<tableName>.json", the file a table is read from.
  static std::string TableFileName(std::string_view tableName);

  struct RowSink {
    /// A fresh record for the row with this ID; fields are written through it.
    std::function<void*(int id)> begin;
    /// Stores the record filled since `begin`; false when the ID is taken.
    std::function<bool()> commit;
  };
  static bool ParseRows(std::string_view text, std::string_view tableName, std::span<const FieldBinding> fields,
                        const RowSink& sink, std::string* error);
};

}  // namespace DataModule
