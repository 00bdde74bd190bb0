#pragma once
// How the table reader reaches one field of a record without knowing the
// record's type: the JSON key, the value form, and a function that returns the
// field's address inside a record. Record classes list their bindings in
// declaration order; the JSON reading itself then lives in one place.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace DataModule {

enum class FieldKind { Int, Float, Bool, String, IntList };

struct FieldBinding {
  std::string_view name;
  FieldKind kind;
  void* (*address)(void* record);
};

namespace detail {
template <class T>
constexpr FieldKind KindOf() {
  if constexpr (std::is_same_v<T, int>) return FieldKind::Int;
  else if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
  else if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
  else if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
  else {
    static_assert(std::is_same_v<T, std::vector<int>>, "table fields are int, float, bool, string or list of int");
    return FieldKind::IntList;
  }
}

template <auto Member>
struct MemberOf;
template <class Record, class T, T Record::*Member>
struct MemberOf<Member> {
  using RecordType = Record;
  using FieldType = T;
};
}  // namespace detail

/// The binding of `Member` under the JSON key `name`.
template <auto Member>
constexpr FieldBinding Bind(std::string_view name) {
  using Info = detail::MemberOf<Member>;
  return FieldBinding{name, detail::KindOf<typename Info::FieldType>(),
                      [](void* record) -> void* { return &(static_cast<typename Info::RecordType*>(record)->*Member); }};
}

}  // namespace DataModule
