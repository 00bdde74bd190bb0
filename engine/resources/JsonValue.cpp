/*
 * Turns JSON text into a tree of JsonValue and offers lookups with fallbacks on it. Parse reads
 * with simdjson and Convert copies the result recursively, so the tree outlives the parser. When
 * simdjson refuses the text, DescribeJsonSyntaxError reads it again with nlohmann's SAX parser to
 * find the place, and DescribeTextPosition turns a byte offset into a line and column.
 */
#include "engine/resources/JsonValue.h"

#include <simdjson.h>

#include <nlohmann/json.hpp>

namespace tiptoe {

JsonValue JsonValue::MakeBool(bool b) {
  JsonValue v;
  v._type = Type::Bool;
  v._bool = b;
  return v;
}
JsonValue JsonValue::MakeNumber(double d) {
  JsonValue v;
  v._type = Type::Number;
  v._number = d;
  return v;
}
JsonValue JsonValue::MakeString(std::string s) {
  JsonValue v;
  v._type = Type::String;
  v._string = std::move(s);
  return v;
}
JsonValue JsonValue::MakeArray() {
  JsonValue v;
  v._type = Type::Array;
  return v;
}
JsonValue JsonValue::MakeObject() {
  JsonValue v;
  v._type = Type::Object;
  return v;
}

// Scans in stored order, so the first of two equal names wins.
const JsonValue* JsonValue::Get(std::string_view name) const {
  for (const auto& [key, value] : _members)
    if (key == name) return &value;
  return nullptr;
}
JsonValue* JsonValue::Get(std::string_view name) {
  for (auto& [key, value] : _members)
    if (key == name) return &value;
  return nullptr;
}
void JsonValue::Set(std::string name, JsonValue value) {
  // Whatever the value was before, it becomes an object. An existing name keeps its place and a
  // new one goes to the end.
  _type = Type::Object;
  if (JsonValue* existing = Get(name)) {
    *existing = std::move(value);
    return;
  }
  _members.emplace_back(std::move(name), std::move(value));
}

std::string JsonValue::GetString(std::string_view name, std::string fallback) const {
  const JsonValue* v = Get(name);
  // A member of another type counts as missing: nothing is converted, and an explicit null gives
  // the fallback too.
  return v && v->IsString() ? v->_string : fallback;
}
double JsonValue::GetNumber(std::string_view name, double fallback) const {
  const JsonValue* v = Get(name);
  return v && v->IsNumber() ? v->_number : fallback;
}
bool JsonValue::GetBool(std::string_view name, bool fallback) const {
  const JsonValue* v = Get(name);
  return v && v->IsBool() ? v->_bool : fallback;
}

const char* JsonValue::TypeName(Type t) {
  switch (t) {
    case Type::Null: return "null";
    case Type::Bool: return "bool";
    case Type::Number: return "number";
    case Type::String: return "string";
    case Type::Array: return "array";
    case Type::Object: return "object";
  }
  return "?";
}

namespace {
JsonValue Convert(simdjson::dom::element e) {
  using simdjson::dom::element_type;
  switch (e.type()) {
    case element_type::ARRAY: {
      JsonValue v = JsonValue::MakeArray();
      for (simdjson::dom::element item : e.get_array()) v.Push(Convert(item));
      return v;
    }
    case element_type::OBJECT: {
      JsonValue v = JsonValue::MakeObject();
      // Appends without going through Set, so repeated names are all kept: for {"a":1,"a":2},
      // Get("a") finds 1.
      for (auto field : e.get_object())
        v.members().emplace_back(std::string(field.key), Convert(field.value));
      return v;
    }
    // Numbers are held as doubles, so integers beyond 2^53 may round: 9007199254740993 becomes
    // 9007199254740992.
    case element_type::INT64: return JsonValue::MakeNumber(static_cast<double>(int64_t(e)));
    case element_type::UINT64: return JsonValue::MakeNumber(static_cast<double>(uint64_t(e)));
    case element_type::DOUBLE: return JsonValue::MakeNumber(double(e));
    // The view points into the parser's memory, so the text must be copied here.
    case element_type::STRING: return JsonValue::MakeString(std::string(std::string_view(e)));
    case element_type::BOOL: return JsonValue::MakeBool(bool(e));
    case element_type::NULL_VALUE: return JsonValue();
  }
  return JsonValue();
}
}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
  simdjson::dom::parser parser;
  // simdjson may read past the end of its input, so it gets a copy with spare bytes behind it.
  simdjson::padded_string padded(text);
  simdjson::dom::element root;
  // root refers to memory owned by parser, which must stay alive until Convert has finished.
  if (auto code = parser.parse(padded).get(root); code != simdjson::SUCCESS) {
    // Without an error string to fill, the second read is skipped.
    if (error) {
      // simdjson does not say where; the slower reader does, and only runs on this path.
      std::string where = DescribeJsonSyntaxError(text);
      *error = std::string(simdjson::error_message(code)) + (where.empty() ? "" : " at " + where);
    }
    return std::nullopt;
  }
  return Convert(root);
}

std::string DescribeJsonSyntaxError(std::string_view text) {
  // Reads the text without building anything and keeps the first error. The
  // reader reports every fault here, a number beyond a double's range too,
  // instead of throwing: content must never take the program down.
  struct FirstError : nlohmann::json_sax<nlohmann::json> {
    std::string what;
    // nlohmann counts bytes from 1, unlike the offset DescribeTextPosition takes.
    size_t byte = 0;
    bool found = false;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
      found = true;
      byte = position;
      what = e.what();
      // Returning false stops the read, so a later fault cannot replace this one.
      return false;
    }
  } sax;
  try {
    nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
  } catch (const std::exception& e) {
    // The reader throws nothing to a SAX handler today; a later version might.
    return std::string("unknown position: ") + e.what();
  }
  // Empty means this reader accepted the text, which can happen when simdjson stopped at a limit
  // of its own, such as nesting depth. Parse then reports simdjson's message alone.
  if (!sax.found) return "";
  // The reader's text reads "[json.exception.parse_error.101] parse error at
  // line 3, column 14: syntax error while parsing ..."; keep the reason.
  std::string reason = sax.what;
  if (auto at = reason.find(" at line "); at != std::string::npos) {
    // Searching from the position part onward finds the colon after the column number, so the
    // reason starts at "syntax error".
    if (auto colon = reason.find(": ", at); colon != std::string::npos) reason = reason.substr(colon + 2);
  } else if (auto close = reason.find("] "); close != std::string::npos) {
    // Messages without a position, such as a number overflow, lose only their bracketed prefix.
    reason = reason.substr(close + 2);
  }
  // Zero is kept as it is, since subtracting 1 would wrap to a huge offset and report the end of
  // the text.
  return DescribeTextPosition(text, sax.byte > 0 ? sax.byte - 1 : 0) + ": " + reason;
}

std::string DescribeTextPosition(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace tiptoe
