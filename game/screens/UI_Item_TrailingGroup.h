#pragma once
// The wardrobe's trail page: a grid of trail cells cloned from `toggleObj`,
// one per trail of the page's kind and every default trail, in trail table order.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/progression/EUnlockType.h"

namespace tiptoe {

class ToggleGroup;
class UI_IF_SelectSkin;
class UI_Item_ToggleTrailing;

class UI_Item_TrailingGroup : public Component {
  TIPTOE_COMPONENT(UI_Item_TrailingGroup)

 public:
  /// The cell template (a UI_Item_ToggleTrailing).
  PrefabRef toggleObj;
  EUnlockType type = EUnlockType::SpecialUnlock;

  std::vector<Ref<UI_Item_ToggleTrailing>> Init(EUnlockType kind, UI_IF_SelectSkin* screen, ToggleGroup* group);
};

}  // namespace tiptoe
