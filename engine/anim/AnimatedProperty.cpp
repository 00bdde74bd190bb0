/*
 * Keeps one process-wide table from a property name to its channel count, its way of mixing and
 * the function that writes a value to an object. The built-ins are added on first use, and
 * Register adds to or overwrites the same table. A clip looks a name up once and keeps the
 * pointer, through which the animator later applies each pose. No entry is ever removed here, so
 * those pointers stay good.
 */
#include "engine/anim/AnimatedProperty.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace tiptoe {
namespace {

using Table = std::map<std::string, std::unique_ptr<AnimatedPropertyInfo>, std::less<>>;

void AddBuiltins(Table& t) {
  auto add = [&](std::string name, int channels, AnimatedBlend blend,
                 std::function<void(GameObject&, const float*)> apply) {
    auto info = std::make_unique<AnimatedPropertyInfo>();
    info->name = name;
    info->channels = channels;
    info->blend = blend;
    info->apply = std::move(apply);
    t[name] = std::move(info);
  };
  // A pose that did not change must not mark the transform moved (physics
  // re-syncs every moved body), so unchanged values are left alone.
  add("position", 3, AnimatedBlend::Linear, [](GameObject& go, const float* v) {
    Vec3 p(v[0], v[1], v[2]);
    if (go.transform()->localPosition() != p) go.transform()->SetLocalPosition(p);
  });
  add("rotation", 3, AnimatedBlend::Rotation, [](GameObject& go, const float* v) {
    Quat q = EulerToQuat(Vec3(v[0], v[1], v[2]));
    // q and -q are the same turn, hence the absolute value. Steps of a few hundredths of a degree
    // are skipped, but they add up against the rotation the object still holds until one is
    // written.
    Quat now = go.transform()->localRotation();
    if (std::abs(glm::dot(q, now)) < 1 - 1e-7f) go.transform()->SetLocalRotation(q);
  });
  add("scale", 3, AnimatedBlend::Linear, [](GameObject& go, const float* v) {
    Vec3 s(v[0], v[1], v[2]);
    if (go.transform()->localScale() != s) go.transform()->SetLocalScale(s);
  });
  add("active", 1, AnimatedBlend::Stepped, [](GameObject& go, const float* v) {
    bool on = v[0] >= 0.5f;
    if (go.activeSelf() != on) go.SetActive(on);
  });
  add("color", 4, AnimatedBlend::Linear, [](GameObject& go, const float* v) {
    // An object without a renderer ignores the curve.
    if (auto* r = go.GetComponent<Renderer>()) r->SetColor(Color(v[0], v[1], v[2], v[3]));
  });
}

Table& Properties() {
  static Table table = [] {
    Table t;
    AddBuiltins(t);
    return t;
  }();
  return table;
}

}  // namespace

const AnimatedPropertyInfo* AnimatedProperty::Find(std::string_view name) {
  auto& t = Properties();
  auto it = t.find(name);
  return it == t.end() ? nullptr : it->second.get();
}

// A replacement must keep the channel count once clips use the name, because their values are
// packed by it.
void AnimatedProperty::Register(AnimatedPropertyInfo info) {
  auto& t = Properties();
  // Clips hold pointers to the entries: replace in place.
  if (auto it = t.find(info.name); it != t.end()) {
    *it->second = std::move(info);
    return;
  }
  // Copied first: the move on the next line empties info, name included.
  std::string name = info.name;
  t[name] = std::make_unique<AnimatedPropertyInfo>(std::move(info));
}

}  // namespace tiptoe
