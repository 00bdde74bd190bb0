#pragma once
// Content fields that go through a component's setter (properties with side
// effects, such as a collider's size), read with the value type's usual reader.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

/// Registers `name` on `type`; `check`, when given, returns an error text for a
/// value content must not hold (nullptr when the value is fine).
template <class T, class C, class Arg, class V = std::remove_cvref_t<Arg>>
void PropertyField(ComponentType<T>& type, std::string name, void (C::*set)(Arg),
                   const char* (*check)(const V&) = nullptr) {
  static_assert(std::is_base_of_v<C, T>);
  type.Custom(std::move(name), [set, check](T& c, const JsonValue& v, FieldContext& ctx, std::string& error) {
    V value{};
    if (!FieldReader<V>::Read(v, ctx, value, error)) return false;
    if (check) {
      if (const char* problem = check(value)) {
        error = problem;
        return false;
      }
    }
    (c.*set)(value);
    return true;
  });
}

}  // namespace tiptoe
