/*
 * Fills one pager page: it walks the skin table, passes over skins that Holds rejects and clones a
 * cell under this object for each one left. Init binds the cells but does not refresh them, so
 * icons, locks and the worn mark appear only once Refresh has run on each returned cell.
 */
#include "game/screens/UI_Item_SkinGroup.h"

#include <string>

#include "engine/core/Log.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/UI_Item_ToggleSkin.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_Item_SkinGroup, [](auto& t) { t.Field("toggleObj", &UI_Item_SkinGroup::toggleObj); })

bool UI_Item_SkinGroup::Holds(EUnlockType page, EUnlockType kind) {
  if (kind == page) return true;
  return page == EUnlockType::CoinUnlock1 && (kind == EUnlockType::DefaultUnlock || kind == EUnlockType::GrantUnlock);
}

std::vector<Ref<UI_Item_ToggleSkin>> UI_Item_SkinGroup::Init(EUnlockType kind, UI_IF_SelectSkin* screen, ToggleGroup* group) {
  type = kind;
  std::vector<Ref<UI_Item_ToggleSkin>> cells;
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  if (!skins) return cells;
  for (SSkinInfo* skin : skins->SkinsInTableOrder()) {
    if (!Holds(kind, skin->_initialUnlockType)) continue;
    GameObject* go = toggleObj.Instantiate(transform());
    auto* cell = go ? go->GetComponent<UI_Item_ToggleSkin>() : nullptr;
    // A failed clone and a clone without the component end alike: building stops, and the cells
    // made so far are still returned.
    if (!cell) {
      Log::Error("~~~UI_Item_SkinGroup: the cell template \"" + toggleObj.path() + "\" has no UI_Item_ToggleSkin");
      return cells;
    }
    go->SetName("Skin_" + std::to_string(skin->_uid));
    cell->Init(*skin, screen, group);
    cells.emplace_back(cell);
  }
  return cells;
}

}  // namespace tiptoe
