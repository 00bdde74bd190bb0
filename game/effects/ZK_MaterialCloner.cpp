/*
 * Swaps the materials on Awake by taking the renderer's list, cloning its entries and handing the
 * list back.
 */
#include "game/effects/ZK_MaterialCloner.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace tiptoe {

void ZK_MaterialCloner::Awake() {
  Renderer* renderer = gameObject()->GetComponentInChildren<Renderer>(true);
  if (!renderer) return;
  std::vector<std::shared_ptr<Material>> list = renderer->sharedMaterials();
  // Empty slots stay empty. An `_index` outside the list, such as -1, matches no slot, so every
  // material is cloned.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && static_cast<int>(i) != _index) list[i] = list[i]->Clone();
  renderer->SetSharedMaterials(std::move(list));
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_MaterialCloner, [](auto& t) { t.Field("_index", &tiptoe::ZK_MaterialCloner::_index); })
