/*
 * Turns JSON object trees into cached Template data and builds live GameObjects from it. Load
 * reads the text and Parse walks it through ParseNode; a node that instances another template goes
 * to ParseInstance, which calls Load again and edits a copy of the inner tree. Build works in two
 * passes: BuildNode creates all objects and components, then the fields are set, so a reference
 * can reach any object of the tree. Each field carries a scope number that picks the template root
 * its references start from. The strict flag, the cache and the stack of loads in progress are
 * shared by all calls.
 */
#include "engine/resources/Template.h"

#include <map>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {

bool gStrict = false;
// The transparent std::less<> lets Load look up a string_view without building a string first.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
  return cache;
}
// Paths whose parse is still running, outermost first. Load refuses a path already listed here,
// which ends a cycle of templates.
std::vector<std::string>& LoadingStack() {
  static std::vector<std::string> stack;
  return stack;
}

void Report(const std::string& text) {
  if (gStrict)
    Log::Error(text);
  else
    Log::Warning(text);
}

// Collects the outcome of one Parse call. Fail only clears ok and logs, so parsing goes on and one
// run can report several faults; Parse rejects the template at the end.
struct ParseContext {
  std::string path;
  bool ok = true;
  void Fail(const std::string& objectPath, const std::string& what) {
    ok = false;
    Log::Error(path + ": " + (objectPath.empty() ? "" : "object \"" + objectPath + "\": ") + what);
  }
  // Outside strict mode this is a warning and the caller just skips the entry; in strict mode it
  // also makes the whole template fail.
  void Unknown(const std::string& objectPath, const std::string& what) {
    if (gStrict) ok = false;
    Report(path + ": " + (objectPath.empty() ? "" : "object \"" + objectPath + "\": ") + what);
  }
};

bool ReadVec3(const JsonValue& v, Vec3& out) {
  if (!v.IsArray() || v.items().size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (!v.items()[i].IsNumber()) return false;
    out[i] = static_cast<float>(v.items()[i].AsNumber());
  }
  return true;
}

// Counts the node itself and everything below it, instanced objects included because their trees
// are already copied in. A root with two children, one of which has a child, gives 4.
void CountObjects(const TemplateNode& node, size_t& n) {
  ++n;
  for (const auto& c : node.children) CountObjects(c, n);
}

// Returns false when there is no component to add, which need not fail the template: an unknown
// type is merely dropped outside strict mode. Field values stay as JSON here, since converting
// them needs a live component and objects to refer to; Build does that.
bool ParseComponent(ParseContext& ctx, const std::string& objectPath, const JsonValue& json, int scope,
                    TemplateComponent& out) {
  if (!json.IsObject()) {
    ctx.Fail(objectPath, "a component entry must be an object");
    return false;
  }
  std::string type = json.GetString("type");
  out.type = ComponentRegistry::Instance().Find(type);
  if (!out.type) {
    ctx.Unknown(objectPath, "unknown component type \"" + type + "\"");
    return false;
  }
  for (const auto& [key, value] : json.members()) {
    if (key == "type") continue;
    if (key == "enabled") {
      out.enabled = value.IsBool() ? value.AsBool() : true;
      continue;
    }
    const FieldInfo* info = out.type->FindField(key);
    if (!info) {
      ctx.Unknown(objectPath, type + " has no field \"" + key + "\"");
      continue;
    }
    out.fields.push_back({key, info, value, scope});
  }
  return true;
}

// Declared early because ApplyNodeKeys and ParseNode call each other for nested children.
bool ParseNode(ParseContext& ctx, const JsonValue& json, const std::string& parentPath, TemplateNode& out);

// Touches only what the JSON names, so an instance keeps the inner template's values for the keys
// it leaves out. For an instance, components are appended to the copied ones and children are
// refused.
bool ApplyNodeKeys(ParseContext& ctx, const JsonValue& json, const std::string& objectPath, TemplateNode& out,
                   bool isInstance) {
  for (const auto& [key, value] : json.members()) {
    if (key == "name") {
      if (value.IsString()) out.name = value.AsString();
    } else if (key == "layer") {
      if (value.IsNumber() && value.AsNumber() >= 0 && value.AsNumber() < 32) {
        out.layer = static_cast<int>(value.AsNumber());
      } else if (value.IsString() && Layers::NameToLayer(value.AsString()) >= 0) {
        out.layer = Layers::NameToLayer(value.AsString());
      } else {
        ctx.Fail(objectPath, "unknown layer " + (value.IsString() ? "\"" + value.AsString() + "\"" : "value"));
      }
    } else if (key == "tag") {
      if (value.IsString()) out.tag = value.AsString();
    } else if (key == "active") {
      if (value.IsBool()) out.active = value.AsBool();
    } else if (key == "position") {
      if (!ReadVec3(value, out.position)) ctx.Fail(objectPath, "position must be [x, y, z]");
    } else if (key == "rotation") {
      Vec3 euler;
      if (ReadVec3(value, euler))
        out.rotation = EulerToQuat(euler);
      else
        ctx.Fail(objectPath, "rotation must be Euler degrees [x, y, z]");
    } else if (key == "scale") {
      if (!ReadVec3(value, out.scale)) ctx.Fail(objectPath, "scale must be [x, y, z]");
    } else if (key == "components") {
      if (!value.IsArray()) {
        ctx.Fail(objectPath, "components must be a list");
        continue;
      }
      // Extra components on an instance are written by the outer template.
      for (const JsonValue& c : value.items()) {
        TemplateComponent comp;
        // Scope 1 steps out of the instance to the template around it. If A instances B and B adds
        // a component to its child instance of C, the roots there are A, B, C; one step out from C
        // is B, which wrote the component.
        if (ParseComponent(ctx, objectPath, c, isInstance ? 1 : 0, comp)) out.components.push_back(std::move(comp));
      }
    } else if (key == "children") {
      if (isInstance) {
        ctx.Fail(objectPath, "an instance cannot add children; put them in the instanced template");
        continue;
      }
      if (!value.IsArray()) {
        ctx.Fail(objectPath, "children must be a list");
        continue;
      }
      for (const JsonValue& c : value.items()) {
        TemplateNode child;
        if (ParseNode(ctx, c, objectPath, child)) out.children.push_back(std::move(child));
      }
    } else if (key == "template" || key == "overrides") {
      if (!isInstance) ctx.Fail(objectPath, "\"" + key + "\" is only valid on an instance");
    } else {
      ctx.Unknown(objectPath, "unknown key \"" + key + "\"");
    }
  }
  return true;
}

// Follows child names separated by "/"; an empty path gives the starting node, and the first of
// several children with the same name wins. templateRoots counts the template roots passed on the
// way, both ends included, and means nothing when the result is nullptr.
TemplateNode* FindNode(TemplateNode& root, std::string_view path, int& templateRoots) {
  TemplateNode* at = &root;
  templateRoots = root.templateRoot ? 1 : 0;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    TemplateNode* next = nullptr;
    for (auto& child : at->children)
      if (child.name == part) {
        next = &child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (at->templateRoot) ++templateRoots;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

bool ParseInstance(ParseContext& ctx, const JsonValue& json, const std::string& parentPath, TemplateNode& out) {
  std::string nested = json.GetString("template");
  std::shared_ptr<const Template> inner = Templates::Load(nested);
  if (!inner) {
    ctx.Fail(parentPath, "instanced template \"" + nested + "\" could not be loaded");
    return false;
  }
  // A deep copy, because the cached template is shared with other users; the keys and overrides
  // below change only this copy.
  out = inner->root;
  out.templateRoot = true;
  std::string objectPath = parentPath.empty() ? out.name : parentPath + "/" + out.name;
  ApplyNodeKeys(ctx, json, objectPath, out, true);
  // The keys may have renamed the instance, so the path for later messages is worked out again.
  objectPath = parentPath.empty() ? out.name : parentPath + "/" + out.name;

  if (const JsonValue* overrides = json.Get("overrides")) {
    if (!overrides->IsArray()) {
      ctx.Fail(objectPath, "overrides must be a list");
      return true;
    }
    for (const JsonValue& o : overrides->items()) {
      std::string path = o.GetString("path");
      int roots = 0;
      TemplateNode* target = FindNode(out, path, roots);
      if (!target) {
        ctx.Fail(objectPath, "override path \"" + path + "\" names no object of \"" + nested + "\"");
        continue;
      }
      if (const JsonValue* active = o.Get("active"); active && active->IsBool()) target->active = active->AsBool();
      if (const JsonValue* p = o.Get("position")) ReadVec3(*p, target->position);
      if (const JsonValue* r = o.Get("rotation")) {
        Vec3 euler;
        if (ReadVec3(*r, euler)) target->rotation = EulerToQuat(euler);
      }
      if (const JsonValue* s = o.Get("scale")) ReadVec3(*s, target->scale);
      std::string typeName = o.GetString("component");
      // An entry without a component name ends here, having changed only the object's active flag
      // and pose.
      if (typeName.empty()) continue;
      TemplateComponent* comp = nullptr;
      for (auto& c : target->components)
        if (c.type && c.type->name == typeName) {
          comp = &c;
          break;
        }
      if (!comp) {
        ctx.Fail(objectPath, "override: \"" + path + "\" has no component " + typeName);
        continue;
      }
      if (const JsonValue* enabled = o.Get("enabled"); enabled && enabled->IsBool()) comp->enabled = enabled->AsBool();
      const JsonValue* fields = o.Get("fields");
      if (!fields) continue;
      for (const auto& [key, value] : fields->members()) {
        const FieldInfo* info = comp->type->FindField(key);
        if (!info) {
          ctx.Unknown(objectPath, typeName + " has no field \"" + key + "\"");
          continue;
        }
        // The scope is the number of roots between the target and the outer template. With outer A
        // and an override reaching from B into a nested C, roots is 2, and two steps out from C
        // lead to A.
        TemplateField field{key, info, value, roots};
        bool replaced = false;
        for (auto& existing : comp->fields)
          if (existing.name == key) {
            // The whole entry is replaced, so the scope changes along with the value and later
            // overrides win over earlier ones.
            existing = field;
            replaced = true;
          }
        if (!replaced) comp->fields.push_back(std::move(field));
      }
    }
  }
  return true;
}

// False tells the caller to drop the node. Bad keys still return true, as ctx.ok already records
// them.
bool ParseNode(ParseContext& ctx, const JsonValue& json, const std::string& parentPath, TemplateNode& out) {
  if (!json.IsObject()) {
    ctx.Fail(parentPath, "an object entry must be a JSON object");
    return false;
  }
  if (json.Get("template")) {
    return ParseInstance(ctx, json, parentPath, out);
  }
  out.name = json.GetString("name", "GameObject");
  std::string objectPath = parentPath.empty() ? out.name : parentPath + "/" + out.name;
  ApplyNodeKeys(ctx, json, objectPath, out, false);
  return true;
}

// ---------------------------------------------------------------- instantiate

struct PendingFields {
  Component* component;
  // Points into the template's own tree, so the template must outlive the build.
  const TemplateComponent* entry;
  // A copy, because BuildNode pops its stack on the way back up, long before the fields are set.
  std::vector<GameObject*> scopes;
};

// Answers object references while fields are being set. Build must point scopeRoot at the right
// template root before each field; with none, every lookup gives nullptr.
class Resolver : public FieldContext {
 public:
  GameObject* scopeRoot = nullptr;
  GameObject* ResolveObject(std::string_view path) override {
    if (!scopeRoot) return nullptr;
    if (path.empty() || path == ".") return scopeRoot;
    Transform* t = scopeRoot->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
};

GameObject* BuildNode(const TemplateNode& node, Transform* parent, std::vector<GameObject*>& scopes,
                      std::vector<PendingFields>& pending, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetLayer(node.layer);
  go->SetTag(node.tag);
  go->SetActive(node.active);
  go->transform()->SetLocalPositionAndRotation(node.position, node.rotation);
  go->transform()->SetLocalScale(node.scale);
  // Build may start at a node that is no template root, such as one child of a scene; that node
  // then serves as the outermost scope.
  bool pushed = node.templateRoot || scopes.empty();
  if (pushed) scopes.push_back(go);
  for (const TemplateComponent& entry : node.components) {
    std::unique_ptr<Component> c = entry.type->create();
    c->SetEnabled(entry.enabled);
    Component* raw = go->AddComponent(std::move(c));
    if (!entry.fields.empty()) pending.push_back({raw, &entry, scopes});
  }
  for (const TemplateNode& child : node.children) BuildNode(child, go->transform(), scopes, pending, child.name);
  // Popped only if pushed here, so siblings see the same scopes as this node did.
  if (pushed) scopes.pop_back();
  return go;
}

}  // namespace

void Templates::SetStrict(bool strict) { gStrict = strict; }
bool Templates::Strict() { return gStrict; }
// Drops only the cache's own references; a template still held elsewhere by shared_ptr lives on.
void Templates::ClearCache() { Cache().clear(); }
namespace {
const bool kStateReset = EngineStateRegistry::Add(&Templates::ClearCache);
}  // namespace

// Only successes are cached, so a missing or broken path is read and reported again on the next
// call. If A instances B and B instances A, the stack holds A and B when A is asked for again;
// that load returns nullptr, and B and then A fail in turn.
std::shared_ptr<const Template> Templates::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto& stack = LoadingStack();
  for (const auto& loading : stack)
    if (loading == path) {
      Log::Error(std::string(path) + ": the template instances itself");
      return nullptr;
    }
  auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error("template not found: " + std::string(path));
    return nullptr;
  }
  // Must be on the stack during Parse, which calls Load for nested templates.
  stack.emplace_back(path);
  std::shared_ptr<const Template> parsed = Parse(path, *text);
  stack.pop_back();
  if (parsed) cache.emplace(std::string(path), parsed);
  return parsed;
}

std::shared_ptr<const Template> Templates::Parse(std::string_view path, std::string_view text) {
  std::string error;
  auto json = JsonValue::Parse(text, &error);
  if (!json) {
    Log::Error(std::string(path) + ": not valid JSON: " + error);
    return nullptr;
  }
  ParseContext ctx{std::string(path)};
  auto t = std::make_shared<Template>();
  t->path = std::string(path);
  ParseNode(ctx, *json, "", t->root);
  // Set after ParseNode so that it also holds for a plain root node; BuildNode opens a scope at
  // each such node.
  t->root.templateRoot = true;
  if (!ctx.ok) return nullptr;
  CountObjects(t->root, t->objectCount);
  return t;
}

GameObject* Templates::Build(const Template& t, const TemplateNode& node, Transform* parent, bool rename) {
  World& world = World::Current();
  std::vector<GameObject*> scopes;
  std::vector<PendingFields> pending;
  // Objects are created and their fields set between BeginBuild and EndBuild, so that Awake and
  // OnEnable find the tree complete.
  world.BeginBuild();
  GameObject* root = BuildNode(node, parent, scopes, pending, rename ? node.name + "(Clone)" : node.name);
  Resolver resolver;
  std::string error;
  for (const PendingFields& p : pending) {
    for (const TemplateField& field : p.entry->fields) {
      // Counts outwards from the innermost root: with three scopes, field scope 0 gives index 2
      // and scope 2 gives index 0. Past the outermost root there is no scope object.
      int index = static_cast<int>(p.scopes.size()) - 1 - field.scope;
      resolver.scopeRoot = index >= 0 ? p.scopes[index] : nullptr;
      error.clear();
      // A field that cannot be set is logged and the build goes on, so the caller still gets the
      // object.
      if (!field.info->set(*p.component, field.value, resolver, error)) {
        std::string objectPath;
        // Climbs from the component's object to just below the root, putting each name in front:
        // "Cone", then "Mesh/Cone". On the root itself the path stays empty and the root's name is
        // used.
        for (Transform* tr = p.component->transform(); tr && tr != root->transform(); tr = tr->parent())
          objectPath = tr->gameObject()->name() + (objectPath.empty() ? "" : "/" + objectPath);
        Log::Error(t.path + ": object \"" + (objectPath.empty() ? root->name() : objectPath) + "\": " +
                   std::string(p.component->TypeName()) + "." + field.name + ": " + error);
      }
    }
  }
  world.EndBuild(root);
  return root;
}

GameObject* Templates::Instantiate(const Template& t, Transform* parent) { return Build(t, t.root, parent, true); }

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
  // This reference keeps the template alive through the build, even if the cache is cleared
  // meanwhile.
  std::shared_ptr<const Template> t = Load(path);
  if (!t) return nullptr;
  return Instantiate(*t, parent);
}

}  // namespace tiptoe
