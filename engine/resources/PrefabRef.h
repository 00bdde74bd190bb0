#pragma once
// A reference to a template by resource path, as a component field holds it
// (an effect to play, a model to load). Written in content as a plain path or
// {"asset": "Prefab/Effect/Hit"}; the template is parsed on first use.
#include <memory>
#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

namespace tiptoe {

class PrefabRef {
 public:
  PrefabRef() = default;
  /// A template's resource path; loaded only when used.
  explicit PrefabRef(std::string path) : _path(std::move(path)) {}

  /// The template's resource path; empty for none.
  const std::string& path() const { return _path; }
  /// True when no template is named.
  bool empty() const { return _path.empty(); }
  explicit operator bool() const { return !_path.empty(); }
  /// A stable key for pools: the same path always gives the same number.
  int HashCode() const;
  /// The parsed template; nullptr (logged once by the loader) when missing.
  std::shared_ptr<const Template> Get() const;
  /// A clone under `parent`; nullptr for an empty reference or a missing template.
  GameObject* Instantiate(Transform* parent = nullptr) const;

  friend bool operator==(const PrefabRef& a, const PrefabRef& b) { return a._path == b._path; }

 private:
  std::string _path;
};

template <>
struct FieldReader<PrefabRef> {
  /// Written as a string field: a path or {"asset": path}.
  static bool Read(const JsonValue& v, FieldContext& ctx, PrefabRef& out, std::string& error) {
    std::string path;
    if (!FieldReader<std::string>::Read(v, ctx, path, error)) return false;
    out = PrefabRef(std::move(path));
    return true;
  }
};

}  // namespace tiptoe
