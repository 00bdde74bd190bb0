#pragma once
// Holds and runs the three in-level effects the active skills start: the
// gun, the invisibility potion and the reducer. The skills own the
// cool-downs; this only keeps what is in effect, in the order it started,
// each item at most once. A scene manager: its tuning values are set on the
// main scene's "ItemSystem" object.
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton.h"
#include "game/data/SItemData.h"
#include "game/items/ZK_Item_Gun.h"
#include "game/items/ZK_Item_Potion.h"
#include "game/items/ZK_Item_Reducer.h"

namespace tiptoe {

class ZK_ItemSystem : public Mono_Singleton<ZK_ItemSystem> {
  TIPTOE_COMPONENT(ZK_ItemSystem)

 public:
  // ---- scene values ----
  /// The gun's reach, world units.
  float _gunRange = 10;
  /// Handed to the reducer and potion at start; neither effect has a time limit.
  float _reducerTime = 10;
  float _potionTime = 10;
  /// The agents' uniform scale while shrunk (also picks the small pass animation).
  float _reducerScale = 0.5f;

  /// Stored item counts; loaded and handed back, never changed by play.
  SItemData _archiveInfo;
  ZK_Item_Gun _itemGun;
  ZK_Item_Reducer _itemReducer;
  ZK_Item_Potion _itemPotion;
  /// What is in effect, oldest first.
  std::vector<ZK_ItemBase*> _effectList;

  /// Takes the archive's item record and sets the items up with the scene values.
  void Init();
  /// Playing frames: steps every effect, newest first; one that reports its end is exited and dropped.
  void DoUpdate(float dt);
  /// Exits every effect (newest first) and empties the list; no effect outlives a level.
  void ClearEffect();

  /// Start that effect unless it already is in effect.
  void UseGun() { Use(_itemGun); }
  void UseReducer() { Use(_itemReducer); }
  void UsePotion() { Use(_itemPotion); }
  /// Puts the gun away if it is drawn.
  void ExitGun() { Exit(_itemGun); }
  /// Ends invisibility (the agent's shot sequence does this); nothing when not in effect.
  void ExitPotion() { Exit(_itemPotion); }

  bool IsGunning() const { return InEffect(_itemGun); }
  /// The invisibility test of guards and sight cones.
  bool IsPotioning() const { return InEffect(_itemPotion); }
  bool IsReducering() const { return InEffect(_itemReducer); }

  /// Reward entry points for item counts; the game pays no items, so they change nothing.
  void CB_AD_AddGunNumber(int) {}
  void CB_AD_AddReducerNumber(int) {}
  void CB_AD_AddPotionNumber(int) {}
  /// Hands the item record back to the archive.
  void RefreshItemData();

  /// The potion is in effect (false without an item system).
  static bool AgentIsPotioning();

 private:
  void Use(ZK_ItemBase& item);
  void Exit(ZK_ItemBase& item);
  bool InEffect(const ZK_ItemBase& item) const;
};

}  // namespace tiptoe
