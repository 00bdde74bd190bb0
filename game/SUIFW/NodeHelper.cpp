/*
 * Searches object trees by name or tag, re-parents nodes with a neutral local transform and cuts
 * form names out of class names.
 */
#include "game/SUIFW/NodeHelper.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace tiptoe {

Transform* NodeHelper::FindTheChildNode(GameObject* goParent, std::string_view chiildName) {
  if (!goParent) return nullptr;
  Transform* parent = goParent->transform();
  // Each level tries its own lookup before going deeper, but the first child's whole subtree is
  // searched before the second child, so a deep hit there beats a shallower one further on.
  if (Transform* direct = parent->Find(chiildName)) return direct;
  for (int i = 0; i < parent->childCount(); ++i)
    if (Transform* found = FindTheChildNode(parent->GetChild(i)->gameObject(), chiildName)) return found;
  return nullptr;
}

void NodeHelper::AddChildNodeToParentNode(Transform* parents, Transform* child) {
  if (!child) return;
  child->SetParent(parents, false);
  child->SetLocalPosition(Vec3(0));
  child->SetLocalScale(Vec3(1));
  child->SetLocalRotation(Quat(1, 0, 0, 0));
}

std::string NodeHelper::GetUIName(std::string_view className) {
  size_t pos = className.rfind('_');
  return std::string(pos == std::string_view::npos ? className : className.substr(pos + 1));
}

GameObject* NodeHelper::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  for (const auto& scene : World::Current().scenes())
    for (int i = 0; i < scene->rootCount() && !found; ++i)
      scene->GetRoot(i)->VisitDepthFirst(false, [&](const GameObject& go) {
        // Once this is set, the root loop's condition fails for the remaining roots and scenes, so
        // a later match cannot replace the first.
        if (go.CompareTag(tag)) found = const_cast<GameObject*>(&go);
        return found == nullptr;
      });
  return found;
}

}  // namespace tiptoe
