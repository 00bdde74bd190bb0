#pragma once
// A parsed JSON value that keeps object members in file order. Content that is
// parsed once and used many times (templates, forms) is kept in this form.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tiptoe {

class JsonValue {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, JsonValue>;

  JsonValue() = default;
  /// Values of one type; an array or object starts empty.
  static JsonValue MakeBool(bool b);
  static JsonValue MakeNumber(double d);
  static JsonValue MakeString(std::string s);
  static JsonValue MakeArray();
  static JsonValue MakeObject();

  /// A default value is Null.
  Type type() const { return _type; }
  bool IsNull() const { return _type == Type::Null; }
  bool IsBool() const { return _type == Type::Bool; }
  bool IsNumber() const { return _type == Type::Number; }
  bool IsString() const { return _type == Type::String; }
  bool IsArray() const { return _type == Type::Array; }
  bool IsObject() const { return _type == Type::Object; }

  /// The value as that type; false, 0, empty for another type.
  bool AsBool() const { return _bool; }
  double AsNumber() const { return _number; }
  const std::string& AsString() const { return _string; }
  const std::vector<JsonValue>& items() const { return _items; }
  const std::vector<Member>& members() const { return _members; }
  std::vector<JsonValue>& items() { return _items; }
  std::vector<Member>& members() { return _members; }

  /// Member by name; nullptr when absent or when this is not an object.
  const JsonValue* Get(std::string_view name) const;
  JsonValue* Get(std::string_view name);
  /// Adds or replaces a member.
  void Set(std::string name, JsonValue value);
  /// Appends an item to an array.
  void Push(JsonValue value) { _items.push_back(std::move(value)); }

  /// Typed reads with a fallback for missing members or other types.
  std::string GetString(std::string_view name, std::string fallback = {}) const;
  double GetNumber(std::string_view name, double fallback = 0) const;
  bool GetBool(std::string_view name, bool fallback = false) const;

  /// "null", "bool", "number", "string", "array" or "object", for messages.
  static const char* TypeName(Type t);

  /// Parses text; on failure returns none and sets `error` to a message with
  /// the line and column of the fault.
  static std::optional<JsonValue> Parse(std::string_view text, std::string* error);

 private:
  Type _type = Type::Null;
  bool _bool = false;
  double _number = 0;
  std::string _string;
  std::vector<JsonValue> _items;
  std::vector<Member> _members;
};

/// Where and why `text` is not valid JSON, as "line L, column C: reason";
/// empty when the text reads fine. Only for texts already known to be broken:
/// it re-reads the whole text.
std::string DescribeJsonSyntaxError(std::string_view text);

/// "line L, column C" for a byte offset into `text`.
std::string DescribeTextPosition(std::string_view text, size_t offset);

}  // namespace tiptoe
