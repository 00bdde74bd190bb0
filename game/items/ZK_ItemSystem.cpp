/*
 * Runs item effects through one list of pointers to the system's own item members. Use enters an
 * item and lists it, DoUpdate steps what is listed, and Exit or ClearEffect takes it off and runs
 * its DoExit. Being in the list is what "in effect" means, so the public queries need no separate
 * flags.
 */
#include "game/items/ZK_ItemSystem.h"

#include <algorithm>

#include "game/data/ZK_CoreData.h"
#include "game/screens/UI_Diplomats.h"

namespace tiptoe {

void ZK_ItemSystem::Init() {
  const auto& stored = ZK_CoreData::instance()->_archivedData._itemData;
  _archiveInfo = stored ? *stored : SItemData{};
  // Emptied without DoExit, unlike ClearEffect.
  _effectList.clear();
  _itemGun.Init(_gunRange);
  _itemReducer.Init(_reducerTime, _reducerScale);
  _itemPotion.Init(_potionTime);
}

void ZK_ItemSystem::DoUpdate(float dt) {
  if (_effectList.empty()) return;
  // On a copy, skipping what has left meanwhile: the gun's shot may end the potion from inside a step.
  const std::vector<ZK_ItemBase*> effects = _effectList;
  for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
    ZK_ItemBase* item = *it;
    // With potion then gun listed, the gun steps first; if its shot ends the potion, this test
    // skips the potion's step.
    if (!InEffect(*item) || item->DoUpdate(dt)) continue;
    Exit(*item);
  }
}

void ZK_ItemSystem::ClearEffect() {
  // Exit on a copy: an exit that ends another effect changes the list.
  const std::vector<ZK_ItemBase*> effects = _effectList;
  // Emptied before the exits run, so an exit that calls Exit on another item finds nothing and no
  // DoExit runs twice.
  _effectList.clear();
  for (auto it = effects.rbegin(); it != effects.rend(); ++it) (*it)->DoExit();
}

void ZK_ItemSystem::Use(ZK_ItemBase& item) {
  if (InEffect(item)) return;
  UI_Diplomats::instance()->SwitchItemList();
  item.DoEnter();
  _effectList.push_back(&item);
}

void ZK_ItemSystem::Exit(ZK_ItemBase& item) {
  auto it = std::find(_effectList.begin(), _effectList.end(), &item);
  if (it == _effectList.end()) return;
  // Removed before DoExit, so InEffect is already false while the item cleans up.
  _effectList.erase(it);
  item.DoExit();
}

bool ZK_ItemSystem::InEffect(const ZK_ItemBase& item) const {
  return std::find(_effectList.begin(), _effectList.end(), &item) != _effectList.end();
}

void ZK_ItemSystem::RefreshItemData() { ZK_CoreData::instance()->RefreshItemData(_archiveInfo); }

bool ZK_ItemSystem::AgentIsPotioning() {
  ZK_ItemSystem* items = existing();
  return items && items->IsPotioning();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_ItemSystem, [](auto& t) {
  using S = tiptoe::ZK_ItemSystem;
  t.Field("_gunRange", &S::_gunRange);
  t.Field("_reducerTime", &S::_reducerTime);
  t.Field("_potionTime", &S::_potionTime);
  t.Field("_reducerScale", &S::_reducerScale);
})
