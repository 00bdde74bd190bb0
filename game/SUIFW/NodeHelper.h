#pragma once
// Child lookups and re-parenting for forms, and form naming.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tiptoe {

class NodeHelper {
 public:
  /// The direct path lookup first; else each child in order, searched
  /// recursively, the first hit. Inactive objects count. None when missing.
  static Transform* FindTheChildNode(GameObject* goParent, std::string_view chiildName);
  /// The component of type T on that descendant; logs and gives none when the descendant is missing.
  template <class T>
  static T* GetTheChildNodeComponetScripts(GameObject* goParent, std::string_view childName) {
    Transform* t = FindTheChildNode(goParent, childName);
    if (!t) {
      Log::Error("NodeHelper/GetTheChildNodeComponetScripts()/找不到子节点, childName=" + std::string(childName));
      return nullptr;
    }
    return t->gameObject()->GetComponent<T>();
  }
  /// Re-parents `child` under `parents` with local position zero, scale one and no rotation.
  static void AddChildNodeToParentNode(Transform* parents, Transform* child);
  /// The text after the last underscore of a form's class name ("UI_IF_GameRevive" gives "GameRevive").
  static std::string GetUIName(std::string_view className);
  /// The first active object of the loaded scenes with this tag, or none.
  static GameObject* FindWithTag(std::string_view tag);
};

}  // namespace tiptoe
