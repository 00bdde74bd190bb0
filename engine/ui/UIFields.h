#pragma once
// Template fields declared on a base class of the registered component
// (Graphic's colour, a layout group's padding): ComponentType::Field takes
// members of the registered class itself only.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

/// Registers a field a base class B declares, for the registered subclass T.
template <class T, class B, class M>
  requires std::is_base_of_v<B, T>
void BaseField(ComponentType<T>& t, std::string name, M B::*member) {
  t.Custom(std::move(name), [member](T& c, const JsonValue& v, FieldContext& ctx, std::string& error) {
    return FieldReader<M>::Read(v, ctx, static_cast<B&>(c).*member, error);
  });
}

/// The same for an enum field that also accepts the names in `names`.
template <class T, class B, class M>
  requires(std::is_base_of_v<B, T> && std::is_enum_v<M>)
void BaseEnum(ComponentType<T>& t, std::string name, M B::*member, std::vector<std::pair<std::string, int>> names) {
  t.Custom(std::move(name), [member, names](T& c, const JsonValue& v, FieldContext& ctx, std::string& error) {
    if (v.IsString()) {
      for (const auto& [n, value] : names)
        if (n == v.AsString()) {
          static_cast<B&>(c).*member = static_cast<M>(value);
          return true;
        }
      error = "unknown value \"" + v.AsString() + "\"";
      return false;
    }
    return FieldReader<M>::Read(v, ctx, static_cast<B&>(c).*member, error);
  });
}

}  // namespace tiptoe
