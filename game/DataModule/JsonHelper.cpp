/*
 * Turns the JSON text of a table into filled records without knowing their type. ParseRows parses
 * the text, then for each row turns the key into an ID, obtains a record from the sink, writes the
 * fields through their bindings and commits it. The small readers above it check form and range
 * and report failure as false; ReadField and ParseRows put the table, row and field into the
 * message. The first error ends the read, so rows committed before it stay in the sink and the
 * caller has to drop them.
 */
#include "game/DataModule/JsonHelper.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/resources/JsonValue.h"
#include "game/DataModule/JsonPath.h"

namespace DataModule {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Default stream precision gives six significant digits, so 1234567.5 reads 1.23457e+06; good
// enough for a message, not for storing a value.
std::string NumberText(double value) {
  std::ostringstream out;
  out << value;
  return std::move(out).str();
}

/// What a JSON value is, as the wrong-type messages name it.
std::string Describe(simdjson::dom::element value) {
  switch (value.type()) {
    case simdjson::dom::element_type::ARRAY: return "array";
    case simdjson::dom::element_type::OBJECT: return "object";
    case simdjson::dom::element_type::STRING: return "string";
    case simdjson::dom::element_type::BOOL: return "bool";
    case simdjson::dom::element_type::NULL_VALUE: return "null";
    case simdjson::dom::element_type::INT64: return "number " + std::to_string(int64_t(value.get_int64()));
    case simdjson::dom::element_type::UINT64: return "number " + std::to_string(uint64_t(value.get_uint64()));
    case simdjson::dom::element_type::DOUBLE: return "number " + NumberText(double(value.get_double()));
  }
  return "value";
}

// simdjson reports UINT64 only for integers too large for int64, so accepting INT64 alone loses no
// valid int. 3.0 is a DOUBLE and is refused, as is 2147483648, one above the int maximum.
bool ReadInt(simdjson::dom::element value, int* out) {
  if (value.type() != simdjson::dom::element_type::INT64) return false;
  int64_t v = value.get_int64();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  *out = int(v);
  return true;
}

// Whole numbers are accepted too, since a table may write 5 where 5.0 is meant.
bool ReadFloat(simdjson::dom::element value, float* out) {
  double v = 0;
  switch (value.type()) {
    case simdjson::dom::element_type::INT64: v = double(int64_t(value.get_int64())); break;
    case simdjson::dom::element_type::UINT64: v = double(uint64_t(value.get_uint64())); break;
    case simdjson::dom::element_type::DOUBLE: v = value.get_double(); break;
    default: return false;
  }
  // A number beyond float range would silently become infinity.
  if (std::fabs(v) > double(std::numeric_limits<float>::max())) return false;
  *out = float(v);
  return true;
}

// The whole key must be consumed: "12a" stops at the "a" and fails, though `id` already holds 12
// by then. "-5" passes, "+5" and " 5" do not, and "007" yields 7.
bool ParseRowId(std::string_view key, int* id) {
  if (key.empty()) return false;
  const char* end = key.data() + key.size();
  auto [ptr, ec] = std::from_chars(key.data(), end, *id);
  return ec == std::errc() && ptr == end;
}

std::string RowLabel(std::string_view tableName, int id) {
  return "~~~Table " + std::string(tableName) + ", row " + std::to_string(id);
}

std::string FieldLabel(std::string_view tableName, int id, std::string_view field) {
  return RowLabel(tableName, id) + ", field " + std::string(field);
}

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

/// Writes one field; false with the message when the value has the wrong form.
bool ReadField(const FieldBinding& field, simdjson::dom::element value, void* record, std::string_view tableName,
               int id, std::string* error) {
  void* target = field.address(record);
  // Returns false itself, so a case can report and leave in one statement.
  auto wrongType = [&](std::string_view fieldText, simdjson::dom::element got, std::string_view expected) {
    SetError(error, FieldLabel(tableName, id, fieldText) + ": expected " + std::string(expected) + ", got " +
                        Describe(got));
    return false;
  };
  // Null is accepted for strings and lists only; the other kinds refuse it as a wrong type.
  const bool isNull = value.type() == simdjson::dom::element_type::NULL_VALUE;
  switch (field.kind) {
    case FieldKind::Int:
      if (!ReadInt(value, static_cast<int*>(target))) return wrongType(field.name, value, "int");
      return true;
    case FieldKind::Float:
      if (!ReadFloat(value, static_cast<float*>(target))) return wrongType(field.name, value, "float");
      return true;
    case FieldKind::Bool: {
      bool b = false;
      if (value.get(b) != simdjson::SUCCESS) return wrongType(field.name, value, "bool");
      *static_cast<bool*>(target) = b;
      return true;
    }
    case FieldKind::String: {
      auto* text = static_cast<std::string*>(target);
      // null is how table exporters write "no text".
      if (isNull) {
        text->clear();
        return true;
      }
      std::string_view s;
      if (value.get(s) != simdjson::SUCCESS) return wrongType(field.name, value, "string");
      text->assign(s);
      return true;
    }
    case FieldKind::IntList: {
      auto* list = static_cast<std::vector<int>*>(target);
      // Clearing first makes a field repeated within one row replace the earlier list instead of
      // extending it.
      list->clear();
      if (isNull) return true;
      simdjson::dom::array array;
      if (value.get(array) != simdjson::SUCCESS) return wrongType(field.name, value, "list of int");
      size_t index = 0;
      for (simdjson::dom::element item : array) {
        int v = 0;
        // The message names the zero-based element, so a bad third entry of a list X is reported
        // as X[2].
        if (!ReadInt(item, &v))
          return wrongType(std::string(field.name) + "[" + std::to_string(index) + "]", item, "int");
        list->push_back(v);
        ++index;
      }
      return true;
    }
  }
  return false;
}

}  // namespace

std::string JsonHelper::TableFileName(std::string_view tableName) {
  return std::string(JsonPath::JSON_PATH) + std::string(tableName) + ".json";
}

std::string JsonHelper::DescribeSyntaxError(std::string_view text) {
  std::string where = tiptoe::DescribeJsonSyntaxError(text);
  // ParseRows compares against this exact fallback text, so the two must change together.
  return where.empty() ? "unknown position" : where;
}

bool JsonHelper::ParseRows(std::string_view text, std::string_view tableName, std::span<const FieldBinding> fields,
                           const RowSink& sink, std::string* error) {
  std::string_view body = text;
  if (body.substr(0, kUtf8Bom.size()) == kUtf8Bom) body.remove_prefix(kUtf8Bom.size());

  // One parser for every table: it keeps its buffers between tables.
  static simdjson::dom::parser parser;
  // The root and every view taken from it point into the shared parser's buffers and last only
  // until the next parse. Calls must therefore not overlap, and text has to be copied into the
  // record.
  simdjson::dom::element root;
  // The `true` lets simdjson copy the input into a padded buffer when needed, as a string_view
  // promises no readable bytes past its end.
  if (auto code = parser.parse(body.data(), body.size(), true).get(root); code != simdjson::SUCCESS) {
    std::string where = DescribeSyntaxError(text);
    if (where == "unknown position")
      where += " (" + std::string(simdjson::error_message(code)) + ")";
    SetError(error, "~~~Table file " + TableFileName(tableName) + " is not valid JSON at " + where);
    return false;
  }
  simdjson::dom::object rows;
  if (root.get(rows) != simdjson::SUCCESS) {
    SetError(error, "~~~Table file " + TableFileName(tableName) + " must hold one JSON object of rows, not " +
                        Describe(root));
    return false;
  }

  // Members come in document order with repeated keys kept, which gives the table its file order
  // and lets commit detect a duplicate.
  for (auto [key, value] : rows) {
    int id = 0;
    if (!ParseRowId(key, &id)) {
      SetError(error, "~~~Table " + std::string(tableName) + ", row \"" + std::string(key) +
                          "\": the row ID is not a decimal integer");
      return false;
    }
    simdjson::dom::object row;
    if (value.get(row) != simdjson::SUCCESS) {
      SetError(error, RowLabel(tableName, id) + ": the row is not a JSON object but " + Describe(value));
      return false;
    }
    // Must precede the field writes: it supplies a fresh record, so nothing carries over from the
    // previous row.
    void* record = sink.begin(id);
    for (auto [fieldName, fieldValue] : row) {
      if (fieldName == "ID") {
        // The key is the row's identity; a repeated ID inside the row must agree.
        int inner = 0;
        if (!ReadInt(fieldValue, &inner)) {
          SetError(error, FieldLabel(tableName, id, "ID") + ": expected int, got " + Describe(fieldValue));
          return false;
        }
        if (inner != id) {
          SetError(error, FieldLabel(tableName, id, "ID") + ": " + std::to_string(inner) + " differs from the row ID");
          return false;
        }
        continue;
      }
      // A name without a binding runs through the loop and is ignored.
      for (const FieldBinding& field : fields) {
        if (field.name != fieldName) continue;
        if (!ReadField(field, fieldValue, record, tableName, id, error)) return false;
        break;
      }
    }
    // IDs are compared as numbers, so the keys "7" and "007" collide here.
    if (!sink.commit()) {
      SetError(error, RowLabel(tableName, id) + ": the row ID appears twice");
      return false;
    }
  }
  return true;
}

}  // namespace DataModule
