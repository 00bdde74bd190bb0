#pragma once
// Templates: object trees in JSON, parsed once, cached, and instantiated many
// times (the engine's prefabs). A node:
//   { "name": "Guard", "layer": "Guard" (or a number), "tag": "Untagged",
//     "active": true, "position": [x, y, z], "rotation": [ex, ey, ez] (Euler degrees),
//     "scale": [x, y, z],
//     "components": [ { "type": "BoxCollider", "enabled": true, "size": [1, 2, 1], ... } ],
//     "children": [ node, ... ] }
// A child may instance another template instead of spelling it out:
//   { "template": "Prefab/Effect/Dust", "name": "...", "position": [...], "active": ...,
//     "components": [ extra components for the instance root ],
//     "overrides": [ { "path": "Mesh/Cone", "active": false },
//                    { "path": "", "component": "ParticleSystem", "fields": { "rate": 5 } } ] }
// Component fields are everything in a component entry but "type" and
// "enabled"; references {"ref": "a/b"} name objects by path from the root of
// the template that wrote them (overrides and extra components: the outer one).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonValue.h"

namespace tiptoe {

class GameObject;
class Transform;

struct TemplateField {
  std::string name;
  const FieldInfo* info = nullptr;
  JsonValue value;
  int scope = 0;  // how many template roots above the node's own the references start from
};

struct TemplateComponent {
  const ComponentTypeInfo* type = nullptr;
  bool enabled = true;
  std::vector<TemplateField> fields;
};

struct TemplateNode {
  std::string name;
  int layer = 0;
  std::string tag = "Untagged";
  bool active = true;
  bool templateRoot = false;  // the root of this or of a nested template
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

struct Template {
  std::string path;
  TemplateNode root;
  size_t objectCount = 0;
};

class Templates {
 public:
  /// The parsed template at a resource path, parsed on first use and cached;
  /// nullptr (with an error line naming the file) when missing or malformed.
  static std::shared_ptr<const Template> Load(std::string_view path);
  /// Parses template text; errors name `path` and the object path.
  static std::shared_ptr<const Template> Parse(std::string_view path, std::string_view text);
  /// Builds a copy under `parent` (none: the active scene's roots), named
  /// "<name>(Clone)", with the template's pose as its local pose. Awake and
  /// OnEnable run once the whole tree exists with every field set.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  /// The same from a template already loaded.
  static GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
  /// Builds a node tree without the "(Clone)" rename (scene loading).
  static GameObject* Build(const Template& t, const TemplateNode& node, Transform* parent, bool rename);

  /// Strict: unknown types or fields are errors (tests); otherwise warnings.
  static void SetStrict(bool strict);
  /// Whether unknown types and fields are errors.
  static bool Strict();
  /// Forgets every parsed template (the next Load parses again).
  static void ClearCache();
};

}  // namespace tiptoe
