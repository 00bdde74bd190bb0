#pragma once
// The plot window ("PlotWindow"): one cell per plot package, in the order the
// catalogue read them, then a closing placeholder. Shows each package's lock,
// unlock level, ad button and progress; polls once a second for an
// "UnlockTheme" ad until one is available.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/PrefabRef.h"
#include "game/SUIFW/BaseUIForm.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

class UI_Item_PlotCell;

class UI_IF_PlotWindow : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_PlotWindow)

 public:
  /// The cell template and the placeholder shown after the last cell.
  PrefabRef plotCell;
  PrefabRef plotCellMore;
  float timer = 1;
  bool _hasAD = false;

  void Init() override;
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override;
  void OnHide() override;

  /// A package was unlocked by a rewarded ad: its cell plays the unlock.
  void CB_UnlockedPlot(ELevelType type);

  const std::vector<Ref<UI_Item_PlotCell>>& cells() const { return _cellList; }

 private:
  void SetADBtnActive(bool hasAD);
  Ref<GameObject> _cellRoot;
  std::vector<Ref<UI_Item_PlotCell>> _cellList;
};

}  // namespace tiptoe
