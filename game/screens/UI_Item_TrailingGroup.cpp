/*
 * Fills the trail page by cloning one cell per matching trail under this object. The cells come
 * back bound to their trails and toggle group but not yet refreshed, so the caller has to run
 * Refresh on them before they show the trail system's state.
 */
#include "game/screens/UI_Item_TrailingGroup.h"

#include <string>

#include "engine/core/Log.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/UI_Item_ToggleTrailing.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_TrailingGroup, [](auto& t) { t.Field("toggleObj", &UI_Item_TrailingGroup::toggleObj); })

std::vector<Ref<UI_Item_ToggleTrailing>> UI_Item_TrailingGroup::Init(EUnlockType kind, UI_IF_SelectSkin* screen,
                                                                     ToggleGroup* group) {
  type = kind;
  std::vector<Ref<UI_Item_ToggleTrailing>> cells;
  ZK_TrailingSystem* trails = ZK_TrailingSystem::existing();
  if (!trails) return cells;
  for (STrailingInfo* trail : trails->TrailsInTableOrder()) {
    // A SpecialUnlock page keeps SpecialUnlock and DefaultUnlock trails and skips the rest.
    if (trail->_initialUnlockType != kind && trail->_initialUnlockType != EUnlockType::DefaultUnlock) continue;
    GameObject* go = toggleObj.Instantiate(transform());
    auto* cell = go ? go->GetComponent<UI_Item_ToggleTrailing>() : nullptr;
    // One bad clone ends the loop, since later ones would come from the same template.
    if (!cell) {
      Log::Error("~~~UI_Item_TrailingGroup: the cell template \"" + toggleObj.path() + "\" has no UI_Item_ToggleTrailing");
      return cells;
    }
    go->SetName("Trail_" + std::to_string(trail->_id));
    cell->Init(*trail, screen, group);
    cells.emplace_back(cell);
  }
  return cells;
}

}  // namespace tiptoe
