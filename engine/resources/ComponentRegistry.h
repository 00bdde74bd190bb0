#pragma once
// Maps component type names to factories and named fields, so templates can
// create components and set their fields from content.
//
// In a component's header:     class ZK_Fan : public Component { TIPTOE_COMPONENT(ZK_Fan) ... };
// In its source file:          TIPTOE_REGISTER_COMPONENT(ZK_Fan, [](auto& t) {
//                                t.Field("_force", &ZK_Fan::_force);
//                                t.Field("_wind", &ZK_Fan::_wind);   // Ref<GameObject>
//                              });
//
// Field kinds: bool, integers, float, double, std::string (a plain string or
// {"asset": "Resource/Path"}), Vec2/Vec3/Vec4 ([x, y, z] or {"x":..}), Quat
// (Euler degrees [x, y, z]), Color ([r, g, b, a] 0..1 or "#RRGGBB[AA]"),
// enums (number, or name with Enum()), std::vector of any of these, and
// references: Ref<GameObject>, Ref<Transform> or Ref<AnyComponent> written as
// {"ref": "path/from/template/root"} ("" is the root; add "type": "Name" to
// pick one of several components). Plain records: specialise
// tiptoe::FieldReader<YourRecord> with a static Read like the ones below.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/resources/JsonValue.h"

namespace tiptoe {

/// What a field setter may ask of the template being instantiated.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  /// Object at `path` from the root of the template that wrote the field; nullptr when missing.
  virtual GameObject* ResolveObject(std::string_view path) = 0;
};

using FieldSetter = std::function<bool(Component&, const JsonValue&, FieldContext&, std::string& error)>;

// `set` returns false and fills its error argument when the JSON value does not suit the field.
struct FieldInfo {
  std::string name;
  FieldSetter set;
};

struct ComponentTypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  /// The field of that name, or nullptr.
  const FieldInfo* FindField(std::string_view field) const {
    for (const auto& f : fields)
      if (f.name == field) return &f;
    return nullptr;
  }
};

// Left undefined on purpose: describing a member whose type has no specialisation fails to compile
// instead of failing while content loads.
template <class T>
struct FieldReader;  // specialised per field type below

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

/// Shared readers of the field kinds; on false `error` says what was found instead.
bool ReadNumber(const JsonValue& v, double& out, std::string& error);
bool ReadFloats(const JsonValue& v, float* out, int count, const char* const* names, std::string& error);
bool ReadColor(const JsonValue& v, Color& out, std::string& error);
/// Resolves {"ref": path} (and its "type" into `typeName`); `isNull` for a null value.
GameObject* ReadObjectRef(const JsonValue& v, FieldContext& ctx, std::string& error, bool& isNull,
                          std::string* typeName);
}  // namespace detail

// Numbers count as well: 0 is false and anything else, such as 0.5, is true.
template <>
struct FieldReader<bool> {
  /// true/false, or a number (non-zero is true).
  static bool Read(const JsonValue& v, FieldContext&, bool& out, std::string& error) {
    if (v.IsBool()) return out = v.AsBool(), true;
    if (v.IsNumber()) return out = v.AsNumber() != 0, true;
    error = std::string("expected a bool, found ") + JsonValue::TypeName(v.type());
    return false;
  }
};

// Null empties the string. The {"asset": ...} form yields just the path text; nothing is loaded
// here.
template <>
struct FieldReader<std::string> {
  /// A string, {"asset": path}, or null for empty.
  static bool Read(const JsonValue& v, FieldContext&, std::string& out, std::string& error) {
    if (v.IsString()) return out = v.AsString(), true;
    if (v.IsNull()) return out.clear(), true;
    if (v.IsObject() && v.Get("asset") && v.Get("asset")->IsString()) return out = v.Get("asset")->AsString(), true;
    error = std::string("expected a string, found ") + JsonValue::TypeName(v.type());
    return false;
  }
};

// The vector readers hand ReadFloats the address of x, which relies on the components being
// adjacent floats in x, y, z, w order.
template <>
struct FieldReader<Vec2> {
  /// [x, y] or {"x": .., "y": ..}.
  static bool Read(const JsonValue& v, FieldContext&, Vec2& out, std::string& error) {
    static const char* const kNames[] = {"x", "y"};
    return detail::ReadFloats(v, &out.x, 2, kNames, error);
  }
};
template <>
struct FieldReader<Vec3> {
  /// [x, y, z] or {"x": .., "y": .., "z": ..}.
  static bool Read(const JsonValue& v, FieldContext&, Vec3& out, std::string& error) {
    static const char* const kNames[] = {"x", "y", "z"};
    return detail::ReadFloats(v, &out.x, 3, kNames, error);
  }
};
template <>
struct FieldReader<Vec4> {
  /// [x, y, z, w] or {"x": .., ..}.
  static bool Read(const JsonValue& v, FieldContext&, Vec4& out, std::string& error) {
    static const char* const kNames[] = {"x", "y", "z", "w"};
    return detail::ReadFloats(v, &out.x, 4, kNames, error);
  }
};
// The angles are read into a temporary, so a value of the wrong shape leaves the quaternion as it
// was.
template <>
struct FieldReader<Quat> {
  /// Euler degrees [x, y, z] (or {"x": ..}).
  static bool Read(const JsonValue& v, FieldContext&, Quat& out, std::string& error) {
    static const char* const kNames[] = {"x", "y", "z"};
    Vec3 euler;
    if (!detail::ReadFloats(v, &euler.x, 3, kNames, error)) return false;
    out = EulerToQuat(euler);
    return true;
  }
};
template <>
struct FieldReader<Color> {
  /// [r, g, b, a] in 0..1, or "#RRGGBB[AA]".
  static bool Read(const JsonValue& v, FieldContext&, Color& out, std::string& error) {
    return detail::ReadColor(v, out, error);
  }
};

template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
struct FieldReader<T> {
  /// A number; integers refuse a fraction.
  static bool Read(const JsonValue& v, FieldContext&, T& out, std::string& error) {
    double d;
    if (!detail::ReadNumber(v, d, error)) return false;
    if constexpr (std::is_integral_v<T>) {
      // 3.0 is accepted as 3, but 3.5 is an error and is not silently cut to 3.
      if (d != std::floor(d)) {
        error = "expected a whole number, found " + std::to_string(d);
        return false;
      }
    }
    out = static_cast<T>(d);
    return true;
  }
};

// Takes the numeric form alone; a string fails in ReadNumber. Fields described with Enum() match
// names first and come here for the other values.
template <class T>
  requires std::is_enum_v<T>
struct FieldReader<T> {
  /// The enum's number (names go through ComponentType::Enum).
  static bool Read(const JsonValue& v, FieldContext&, T& out, std::string& error) {
    double d;
    if (!detail::ReadNumber(v, d, error)) return false;
    out = static_cast<T>(static_cast<std::underlying_type_t<T>>(d));
    return true;
  }
};

// Reads into a local vector and moves it to `out` only after every item succeeded, so one bad item
// leaves the field untouched. Each nesting level puts its index in front of the message, as in
// "item 2: item 0: expected a number, found string".
template <class T>
struct FieldReader<std::vector<T>> {
  /// An array of T (null for empty); the error names the bad item.
  static bool Read(const JsonValue& v, FieldContext& ctx, std::vector<T>& out, std::string& error) {
    if (v.IsNull()) return out.clear(), true;
    if (!v.IsArray()) {
      error = std::string("expected an array, found ") + JsonValue::TypeName(v.type());
      return false;
    }
    std::vector<T> result(v.items().size());
    for (size_t i = 0; i < result.size(); ++i) {
      // A separate variable is needed because std::vector<bool> hands out proxies, which cannot
      // bind to the bool& that Read takes.
      T item{};
      if (!FieldReader<T>::Read(v.items()[i], ctx, item, error)) {
        error = "item " + std::to_string(i) + ": " + error;
        return false;
      }
      result[i] = std::move(item);
    }
    out = std::move(result);
    return true;
  }
};

template <>
struct FieldReader<Ref<GameObject>> {
  /// {"ref": path} from the template root; null for none.
  static bool Read(const JsonValue& v, FieldContext& ctx, Ref<GameObject>& out, std::string& error) {
    bool isNull = false;
    GameObject* go = detail::ReadObjectRef(v, ctx, error, isNull, nullptr);
    // Null clears the reference and succeeds; a nullptr without isNull is a failure whose message
    // ReadObjectRef has already written.
    if (isNull) return out.Reset(), true;
    if (!go) return false;
    out = Ref<GameObject>(go);
    return true;
  }
};

// Resolves the object first, then looks through its components, so the target's components must
// already exist when the field is set.
template <class C>
  requires std::is_base_of_v<Component, C>
struct FieldReader<Ref<C>> {
  /// The first C on the referenced object (of the class named by "type", when given).
  static bool Read(const JsonValue& v, FieldContext& ctx, Ref<C>& out, std::string& error) {
    bool isNull = false;
    std::string typeName;
    GameObject* go = detail::ReadObjectRef(v, ctx, error, isNull, &typeName);
    if (isNull) return out.Reset(), true;
    if (!go) return false;
    C* found = nullptr;
    // The first match in component order wins. The cast also accepts classes derived from C, while
    // a given "type" must equal the component's own TypeName: Ref<Renderer> with "type":
    // "TrailRenderer" passes over other renderers on the object.
    for (const auto& c : go->components()) {
      C* candidate = dynamic_cast<C*>(c.get());
      if (candidate && (typeName.empty() || c->TypeName() == typeName)) {
        found = candidate;
        break;
      }
    }
    if (!found) {
      error = "object \"" + go->name() + "\" has no component of the referenced type" +
              (typeName.empty() ? "" : " " + typeName);
      return false;
    }
    out = Ref<C>(found);
    return true;
  }
};

template <class T>
class ComponentType {
 public:
  /// Describes the fields of `info`; lives only during Register.
  explicit ComponentType(ComponentTypeInfo& info) : _info(info) {}

  /// A member written straight from content. `check`, when given, returns an
  /// error text for a value the component's own setter would refuse or bend
  /// (nullptr when the value is fine): content that skips the setter must not
  /// skip its rule.
  template <class M>
  ComponentType& Field(std::string name, M T::*member, const char* (*check)(const M&) = nullptr) {
    _info.fields.push_back({std::move(name), [member, check](Component& c, const JsonValue& v, FieldContext& ctx,
                                                             std::string& error) {
                              if (!check) return FieldReader<M>::Read(v, ctx, static_cast<T&>(c).*member, error);
                              M value{};
                              if (!FieldReader<M>::Read(v, ctx, value, error)) return false;
                              if (const char* problem = check(value)) {
                                error = problem;
                                return false;
                              }
                              static_cast<T&>(c).*member = std::move(value);
                              return true;
                            }});
    return *this;
  }

  /// An enum field that also accepts the names in `names`.
  template <class M>
  ComponentType& Enum(std::string name, M T::*member, std::vector<std::pair<std::string, int>> names) {
    // The name list is copied into the closure because the setter outlives this call. A string
    // missing from the list is an error and never falls back to a number.
    _info.fields.push_back({std::move(name), [member, names](Component& c, const JsonValue& v, FieldContext& ctx,
                                                             std::string& error) {
                              if (v.IsString()) {
                                for (const auto& [n, value] : names)
                                  if (n == v.AsString()) {
                                    static_cast<T&>(c).*member = static_cast<M>(value);
                                    return true;
                                  }
                                error = "unknown value \"" + v.AsString() + "\"";
                                return false;
                              }
                              return FieldReader<M>::Read(v, ctx, static_cast<T&>(c).*member, error);
                            }});
    return *this;
  }

  /// A field with its own reader (a property with side effects, a typed asset).
  ComponentType& Custom(std::string name,
                        std::function<bool(T&, const JsonValue&, FieldContext&, std::string&)> set) {
    // The callback gets the whole component instead of one member, so it can go through the
    // class's own methods. Its return value and error text are passed on unchanged.
    _info.fields.push_back({std::move(name), [set](Component& c, const JsonValue& v, FieldContext& ctx,
                                                   std::string& error) {
                              return set(static_cast<T&>(c), v, ctx, error);
                            }});
    return *this;
  }

 private:
  ComponentTypeInfo& _info;
};

// Owns one info per type name. Entries sit behind unique_ptr and the class offers no removal, so
// pointers from Find stay valid as more types are added.
class ComponentRegistry {
 public:
  /// The one registry, filled by TIPTOE_REGISTER_COMPONENT before main.
  static ComponentRegistry& Instance();

  /// Adds T under `name`; false (logged) when the name is taken.
  template <class T>
  bool Register(std::string name, std::function<void(ComponentType<T>&)> describe) {
    auto info = std::make_unique<ComponentTypeInfo>();
    info->name = name;
    info->create = [] { return std::make_unique<T>(); };
    ComponentType<T> type(*info);
    if (describe) describe(type);
    return Add(std::move(info));
  }

  /// The type registered under `name`, or nullptr.
  const ComponentTypeInfo* Find(std::string_view name) const;
  /// Every registered name, sorted.
  std::vector<std::string> Names() const;

 private:
  bool Add(std::unique_ptr<ComponentTypeInfo> info);
  // std::less<> lets Find look up a string_view without building a std::string.
  std::map<std::string, std::unique_ptr<ComponentTypeInfo>, std::less<>> _types;
};

}  // namespace tiptoe

/// Inside a component class: gives it its registered type name.
#define TIPTOE_COMPONENT(Type)                                          \
 public:                                                                \
  static constexpr std::string_view kTypeName = #Type;                  \
  std::string_view TypeName() const override { return kTypeName; }     \
                                                                        \
 private:

#define TIPTOE_REGISTER_COMPONENT_CAT2(a, b) a##b
#define TIPTOE_REGISTER_COMPONENT_CAT(a, b) TIPTOE_REGISTER_COMPONENT_CAT2(a, b)
/// In the component's source file (at namespace scope); `describe` lists its
/// fields (nullptr for none). The class must carry TIPTOE_COMPONENT.
#define TIPTOE_REGISTER_COMPONENT(Type, describe)                                                     \
  namespace {                                                                                         \
  const bool TIPTOE_REGISTER_COMPONENT_CAT(kRegistered_, __LINE__) =                                  \
      ::tiptoe::ComponentRegistry::Instance().Register<Type>(std::string(Type::kTypeName), describe);   \
  }
