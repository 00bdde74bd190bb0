/*
 * Tracks live renderers in one process-wide list and manages the material slots of a renderer.
 * Enabling appends the object and stores its position in _activeIndex; disabling and destruction
 * both go through Unlist(), which relies on that index. Template fields fill the slots with shared
 * assets, and the first write through material() swaps slot 0 for a clone. Weak pointers in
 * _copies record which slot contents are clones made here, so later writes reuse them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace tiptoe {
namespace {
std::vector<Renderer*>& Active() {
  static std::vector<Renderer*> active;
  return active;
}
}  // namespace

Renderer::~Renderer() { Unlist(); }

const std::vector<Renderer*>& Renderer::ActiveRenderers() { return Active(); }

void Renderer::EngineEnabled() {
  // The template's tint lands in this object's own copy once, when it first
  // comes alive (every field is set by then).
  if (_hasTint) {
    // Cleared so that enabling the object again does not overwrite a colour set since.
    _hasTint = false;
    SetColor(_tint);
  }
  if (_activeIndex >= 0) return;
  _activeIndex = static_cast<int>(Active().size());
  Active().push_back(this);
}

void Renderer::EngineDisabled() { Unlist(); }

void Renderer::Unlist() {
  // Index -1 means not listed, which makes a destructor call after a disable harmless.
  if (_activeIndex < 0) return;
  auto& active = Active();
  Renderer* last = active.back();
  // Removal in constant time: the last entry fills the gap. Removing A from [A, B, C] gives [C,
  // B], with C's index changed from 2 to 0.
  active[_activeIndex] = last;
  last->_activeIndex = _activeIndex;
  active.pop_back();
  // Must come after the swap: when this renderer is itself the last entry, the line that updates
  // last writes the old index back into it.
  _activeIndex = -1;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  // A static empty pointer gives the returned reference something that outlives the call.
  static const std::shared_ptr<Material> none;
  return _materials.empty() ? none : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (_materials.empty())
    _materials.push_back(std::move(material));
  else
    _materials.front() = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _materials = std::move(materials);
}

bool Renderer::IsOwnCopy(const Material* m) const {
  for (const auto& weak : _copies)
    if (auto alive = weak.lock(); alive && alive.get() == m) return true;
  return false;
}

std::shared_ptr<Material> Renderer::material() {
  if (_materials.empty()) {
    // A renderer drawing with its default still gets a copy it may write to.
    auto fallback = DefaultMaterial();
    if (!fallback) return nullptr;
    // The shared default enters the slot first; as it is not in _copies, the step below clones it.
    _materials.push_back(fallback);
  }
  auto& slot = _materials.front();
  if (slot && !IsOwnCopy(slot.get())) {
    slot = slot->Clone();
    std::erase_if(_copies, [](const std::weak_ptr<Material>& w) { return w.expired(); });
    _copies.push_back(slot);
  }
  return slot;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (auto& slot : _materials) {
    if (!slot || IsOwnCopy(slot.get())) continue;
    slot = slot->Clone();
    _copies.push_back(slot);
  }
  return _materials;
}

void Renderer::SetColor(const Color& c) {
  if (auto m = material()) m->SetColor("_Color", c);
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const { return Material::Load("Materials/Standard"); }

bool Renderer::ReadMaterialField(const JsonValue& v, std::string& error) {
  if (v.IsNull()) {
    // Null drops the first slot, so a second material moves up to become the first.
    if (!_materials.empty()) _materials.erase(_materials.begin());
    return true;
  }
  if (!v.IsString()) {
    error = "expected a material resource path";
    return false;
  }
  auto m = Material::Load(v.AsString());
  if (!m) {
    error = "no material \"" + v.AsString() + "\"";
    return false;
  }
  SetSharedMaterial(std::move(m));
  return true;
}

bool Renderer::ReadMaterialsField(const JsonValue& v, std::string& error) {
  if (!v.IsArray()) {
    error = "expected a list of material resource paths";
    return false;
  }
  // Filled aside, so a bad entry leaves the current slots as they were. A null item keeps its
  // place as an empty slot.
  std::vector<std::shared_ptr<Material>> list;
  for (const JsonValue& item : v.items()) {
    if (item.IsNull()) {
      list.push_back(nullptr);
      continue;
    }
    if (!item.IsString()) {
      error = "expected a material resource path";
      return false;
    }
    auto m = Material::Load(item.AsString());
    if (!m) {
      error = "no material \"" + item.AsString() + "\"";
      return false;
    }
    list.push_back(std::move(m));
  }
  _materials = std::move(list);
  return true;
}

}  // namespace tiptoe
