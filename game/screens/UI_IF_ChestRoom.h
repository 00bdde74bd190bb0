#pragma once
// The chest room ("ChestRoom"): a grid of chests (UI_Item_Chest) opened with keys.
#include <vector>

#include "engine/core/Ref.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_Item_Chest;

class UI_IF_ChestRoom : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_ChestRoom)

 public:
  void Init() override;
  void RefreshLanguage() override {}
  void Refresh() override;
  void onUpdate() override;
  void OnHide() override;
  void CB_KeyNumberChanged();
  int OpenedCount() const;
  void StarOn(UI_Item_Chest* cell);
  const std::vector<Ref<UI_Item_Chest>>& chests() const { return _chests; }

 private:
  void RefreshADButton();
  /// Shrinks the chest grid to the room left between the panels on a short screen.
  void FitChests();
  std::vector<Ref<UI_Item_Chest>> _chests;
  float _timer = 0;
};

}  // namespace tiptoe
