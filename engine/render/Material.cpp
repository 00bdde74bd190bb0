/*
 * Holds a shader's named values as a short list of entries keyed by interned ids, next to blend,
 * cull and depth-write state copied from the shader. Setters pass through Slot, which finds or
 * appends an entry and renews the stamp; getters pass through Find and fall back to zero, empty or
 * null. Load lays a JSON file's values over the shader's defaults and caches the outcome by path,
 * failures included. The name table and the cache are shared by all materials and have no lock, so
 * calls that reach them must not overlap between threads.
 */
#include "engine/render/Material.h"

#include <atomic>
#include <cassert>
#include <map>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"

namespace tiptoe {

namespace {
// Counts up before returning, so the first stamp is 1 and 0 is left to a material whose properties
// were never set.
uint64_t NextPropertiesStamp() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}
}  // namespace
namespace {

// An id is the index of its text in names. Entries are never removed, so an id stays valid for the
// whole run. The transparent std::less<> lets find take a string_view without building a string.
struct PropertyNames {
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> names;
};
// Built on first call, so a static initialiser in another file can already intern names.
PropertyNames& Names() {
  static PropertyNames names;
  return names;
}

std::map<std::string, std::shared_ptr<Material>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> cache;
  return cache;
}

std::shared_ptr<Texture> DefaultTexture(const std::string& name) {
  if (name.empty() || name == "white") return Texture::White();
  return Texture::Load(name);
}

}  // namespace

// The new id is the table size before the append: the first name gets 0, the next 1. The getters
// that take a name come through here too, so asking for an unknown one also adds it.
int Material::PropertyId(std::string_view name) {
  auto& n = Names();
  if (auto it = n.ids.find(name); it != n.ids.end()) return it->second;
  int id = static_cast<int>(n.names.size());
  n.names.emplace_back(name);
  n.ids.emplace(std::string(name), id);
  return id;
}

// The reference points into a vector that grows, so interning another name can invalidate it; copy
// the text to keep it.
const std::string& Material::PropertyName(int id) {
  static const std::string none;
  auto& n = Names();
  return id >= 0 && id < static_cast<int>(n.names.size()) ? n.names[id] : none;
}

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : _name(std::move(name)), _shader(shader ? std::move(shader) : Shader::Fallback()) {
  // These three are copies, whereas the render queue stays at -1 and is looked up in the shader on
  // each read.
  _blend = _shader->blend();
  _cull = _shader->cull();
  _zWrite = _shader->zWrite();
  ApplyShaderDefaults(false);
}

// The constructor fills in shader state and defaults first, so the copies must come after it.
// Float arrays are duplicated, while textures stay shared through their pointers.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(_shader, _name + " (Instance)");
  copy->_renderQueue = _renderQueue;
  copy->_blend = _blend;
  copy->_cull = _cull;
  copy->_zWrite = _zWrite;
  copy->_properties = _properties;
  // The list was replaced without going through Slot, so the stamp has to be renewed here.
  copy->_propertiesStamp = NextPropertiesStamp();
  return copy;
}

// Overrides of blend, cull and depth write are replaced by the new shader's values, but an
// explicit render queue stays. Defaults of the old shader count as set: a 0.2 it supplied wins
// over a 0.5 in the new one.
void Material::SetShader(std::shared_ptr<Shader> shader) {
  _shader = shader ? std::move(shader) : Shader::Fallback();
  _blend = _shader->blend();
  _cull = _shader->cull();
  _zWrite = _shader->zWrite();
  ApplyShaderDefaults(true);
}

void Material::ApplyShaderDefaults(bool onlyMissing) {
  for (const ShaderPropertyDefault& d : _shader->defaults()) {
    int id = PropertyId(d.name);
    if (onlyMissing && Find(id)) continue;
    switch (d.kind) {
      case ShaderPropertyDefault::Kind::Float: SetFloat(id, d.value.x); break;
      case ShaderPropertyDefault::Kind::Vector: SetVector(id, d.value); break;
      case ShaderPropertyDefault::Kind::Texture: Slot(id, MaterialPropertyType::Texture).texture = DefaultTexture(d.texture); break;
    }
  }
}

// The pointer is good only until a property is added, which may move the list.
const MaterialProperty* Material::Find(int id) const {
  for (const MaterialProperty& p : _properties)
    if (p.id == id) return &p;
  return nullptr;
}

// A change of type leaves the entry's other value fields as they were, which is why getters check
// the type before they trust a field.
MaterialProperty& Material::Slot(int id, MaterialPropertyType type) {
  // The caller writes the value next: the stamp marks it changed either way.
  _propertiesStamp = NextPropertiesStamp();
  for (MaterialProperty& p : _properties)
    if (p.id == id) {
      p.type = type;
      return p;
    }
  _properties.push_back({});
  MaterialProperty& p = _properties.back();
  p.id = id;
  p.type = type;
  return p;
}

// Clears y, z and w, so GetVector on a float of 0.2 gives (0.2, 0, 0, 0).
void Material::SetFloat(int id, float value) { Slot(id, MaterialPropertyType::Float).vector = Vec4(value, 0, 0, 0); }

// A vector answers with its x and an array with its first element.
float Material::GetFloat(int id) const {
  const MaterialProperty* p = Find(id);
  if (!p) return 0;
  if (p->type == MaterialPropertyType::FloatArray) return p->floats.empty() ? 0 : p->floats[0];
  return p->vector.x;
}

void Material::SetVector(int id, const Vec4& v) { Slot(id, MaterialPropertyType::Vector).vector = v; }

Vec4 Material::GetVector(int id) const {
  const MaterialProperty* p = Find(id);
  return p && (p->type == MaterialPropertyType::Vector || p->type == MaterialPropertyType::Float) ? p->vector
                                                                                                   : Vec4(0);
}

// Stricter than GetVector: a float property gives zero here, not a colour with only red.
Color Material::GetColor(std::string_view name) const {
  const MaterialProperty* p = Find(PropertyId(name));
  if (!p || p->type != MaterialPropertyType::Vector) return Color(0, 0, 0, 0);
  return Color(p->vector.x, p->vector.y, p->vector.z, p->vector.w);
}

// A negative count empties the array. The values must not lie inside the array being replaced,
// since assign may overwrite them while reading.
void Material::SetFloatArray(int id, const float* values, int count) {
  assert((values || count <= 0) && "SetFloatArray given no values");
  MaterialProperty& p = Slot(id, MaterialPropertyType::FloatArray);
  p.floats.assign(values, values + (count > 0 ? count : 0));
}

const std::vector<float>& Material::GetFloatArray(std::string_view name) const {
  static const std::vector<float> none;
  const MaterialProperty* p = Find(PropertyId(name));
  return p && p->type == MaterialPropertyType::FloatArray ? p->floats : none;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Slot(PropertyId(name), MaterialPropertyType::Texture).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const MaterialProperty* p = Find(PropertyId(name));
  return p && p->type == MaterialPropertyType::Texture ? p->texture : nullptr;
}

std::shared_ptr<Material> Material::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  const std::string file = std::string(resourcePath) + ".json";
  // A broken path is remembered too, so a hundred users log it once.
  auto fail = [&](const std::string& why) -> std::shared_ptr<Material> {
    Log::Error("material " + file + ": " + why);
    cache.emplace(std::string(resourcePath), nullptr);
    return nullptr;
  };
  auto text = Resources::LoadText(resourcePath, ".json");
  if (!text) return fail("missing");
  std::string error;
  auto json = JsonValue::Parse(*text, &error);
  if (!json) return fail(error);
  if (!json->IsObject()) return fail("expected an object");

  // Enters the cache only after every check has passed, so a failure midway drops the half-built
  // material and stores null for the path.
  auto material = std::make_shared<Material>(Shader::Find(json->GetString("shader", "Shaders/Standard")),
                                             std::string(resourcePath));
  if (const JsonValue* q = json->Get("renderQueue")) {
    if (!q->IsNumber()) return fail("\"renderQueue\" must be a number");
    // The cast drops fractions, and a negative number means the shader's own queue.
    material->_renderQueue = static_cast<int>(q->AsNumber());
  }
  if (const JsonValue* b = json->Get("blend"))
    if (!b->IsString() || !ParseBlendMode(b->AsString(), material->_blend)) return fail("unknown \"blend\"");
  if (const JsonValue* c = json->Get("cull"))
    if (!c->IsString() || !ParseCullMode(c->AsString(), material->_cull)) return fail("unknown \"cull\"");
  if (const JsonValue* z = json->Get("zWrite")) {
    if (!z->IsBool()) return fail("\"zWrite\" must be true or false");
    material->_zWrite = z->AsBool();
  }
  if (const JsonValue* props = json->Get("properties")) {
    if (!props->IsObject()) return fail("\"properties\" must be an object");
    for (const auto& [name, value] : props->members()) {
      if (value.IsNumber()) {
        material->SetFloat(name, static_cast<float>(value.AsNumber()));
      } else if (value.IsString() && !value.AsString().starts_with("#")) {
        auto texture = DefaultTexture(value.AsString());
        if (!texture) return fail("property \"" + name + "\": no texture \"" + value.AsString() + "\"");
        material->SetTexture(name, std::move(texture));
      } else if (value.IsObject() && value.Get("floats")) {
        const JsonValue* floats = value.Get("floats");
        if (!floats->IsArray()) return fail("property \"" + name + "\": \"floats\" must be an array");
        std::vector<float> values;
        for (const JsonValue& f : floats->items()) {
          if (!f.IsNumber()) return fail("property \"" + name + "\": \"floats\" must hold numbers");
          values.push_back(static_cast<float>(f.AsNumber()));
        }
        material->SetFloatArray(name, values);
      } else {
        // Whatever is left, "#" strings and number lists included, has to read as a colour.
        Color c;
        if (!detail::ReadColor(value, c, error)) return fail("property \"" + name + "\": " + error);
        material->SetColor(name, c);
      }
    }
  }
  cache.emplace(std::string(resourcePath), material);
  return material;
}

// Materials still held elsewhere live on, but a later Load of the same path makes a separate
// object. Failed paths get another try.
void Material::ClearCache() { Cache().clear(); }
namespace {
// The variable exists so that the registration runs during static initialisation.
const bool kStateReset = EngineStateRegistry::Add(&Material::ClearCache);
}  // namespace

}  // namespace tiptoe
