#pragma once
// One page of the wardrobe's skin pager: a grid of skin cells cloned from
// `toggleObj`, one per skin of the page's kind, in skin table order.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/progression/EUnlockType.h"

namespace tiptoe {

class ToggleGroup;
class UI_IF_SelectSkin;
class UI_Item_ToggleSkin;

class UI_Item_SkinGroup : public Component {
  TIPTOE_COMPONENT(UI_Item_SkinGroup)

 public:
  /// The cell template (a UI_Item_ToggleSkin).
  PrefabRef toggleObj;
  EUnlockType type = EUnlockType::CoinUnlock1;

  /// Whether a skin whose table kind is `kind` belongs on a page of kind `page`.
  /// The first coin page also holds the skins everyone owns from the start
  /// (the default skins and the granted knife skin), so they can be worn again.
  static bool Holds(EUnlockType page, EUnlockType kind);

  /// Builds the page's cells; returns them in order.
  std::vector<Ref<UI_Item_ToggleSkin>> Init(EUnlockType kind, UI_IF_SelectSkin* screen, ToggleGroup* group);
};

}  // namespace tiptoe
