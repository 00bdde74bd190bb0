#pragma once
// The skill screen "GetItem": one cell per skill, in the skill system's
// order (ascending unlock level), with the worn skin's picture and the road
// of skill icons at the top. Showing it clears the menu's skill red dot.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/PrefabRef.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_Item_Skill;

class UI_IF_GetItem : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_GetItem)

 public:
  /// The skill cell template.
  PrefabRef _ItemSkill;

  void Init() override;
  /// Every skill cell's texts.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override {}
  void OnHide() override;

  const std::vector<Ref<UI_Item_Skill>>& cells() const { return _itemList; }

 private:
  std::vector<Ref<UI_Item_Skill>> _itemList;
};

}  // namespace tiptoe
