#pragma once
// Prints a value-parameterised test's case as {name=Lying, restHeight=0.4, ...}
// for GoogleTest's PrintTo, so --gtest_list_tests and a failure name the case
// and its values instead of dumping its bytes:
//
//   void PrintTo(const RollCase& c, std::ostream* os) {
//     CaseFields(os).Field("name", c.name).Field("spin", c.spin);
//   }
//
// Text prints bare (a null text as none, an empty one as ""), enums as their
// number unless the caller passes a name, vectors as (x, y, z), lists as
// [a, b], and any other type through GoogleTest's own printer (so its PrintTo
// is found).
#include <gtest/gtest-printers.h>

#include <cctype>
#include <ios>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/MathUtil.h"

namespace tiptoe::test {

class CaseFields {
 public:
  explicit CaseFields(std::ostream* os) : _os(os) { *_os << '{'; }
  ~CaseFields() { *_os << '}'; }
  CaseFields(const CaseFields&) = delete;
  CaseFields& operator=(const CaseFields&) = delete;

  template <class T>
  CaseFields& Field(const char* field, const T& value) {
    Separate(field);
    Print(value);
    return *this;
  }
  /// In hex, as layer masks and SDL's event numbers are written.
  CaseFields& Hex(const char* field, unsigned value) {
    Separate(field);
    *_os << "0x" << std::hex << value << std::dec;
    return *this;
  }

 private:
  void Separate(const char* field) {
    *_os << (_first ? "" : ", ") << field << '=';
    _first = false;
  }

  void Print(const char* text) {
    if (!text)
      *_os << "none";
    else
      Print(std::string_view(text));
  }
  void Print(const std::string& text) { Print(std::string_view(text)); }
  void Print(std::string_view text) {
    if (text.empty())
      *_os << "\"\"";
    else
      *_os << text;
  }
  void Print(bool flag) { *_os << (flag ? "true" : "false"); }
  void Print(const Vec2& v) { *_os << '(' << v.x << ", " << v.y << ')'; }
  void Print(const Vec3& v) { *_os << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
  void Print(const Quat& q) { *_os << "quat(" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ')'; }
  template <class T>
  void Print(const std::vector<T>& list) { PrintList(list); }
  template <class T>
  void Print(const std::set<T>& list) { PrintList(list); }
  template <class T>
  void Print(const T& value) {
    if constexpr (std::is_enum_v<T>)
      *_os << static_cast<long long>(value);
    else if constexpr (std::is_arithmetic_v<T>)
      *_os << +value;  // a char-sized number prints as a number
    else
      *_os << ::testing::PrintToString(value);
  }

  template <class List>
  void PrintList(const List& list) {
    *_os << '[';
    bool first = true;
    for (const auto& item : list) {
      *_os << (first ? "" : ", ");
      first = false;
      Print(item);
    }
    *_os << ']';
  }

  std::ostream* _os;
  bool _first = true;
};

/// A case's description as a test name for INSTANTIATE_TEST_SUITE_P's name
/// generator, which takes letters, digits and underscores only:
/// "in front, in range" -> InFrontInRange.
inline std::string CaseName(std::string_view description) {
  std::string name;
  bool wordStart = true;
  for (char ch : description) {
    const auto u = static_cast<unsigned char>(ch);
    if (!std::isalnum(u)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(u)) : ch;
    wordStart = false;
  }
  return name;
}

}  // namespace tiptoe::test
