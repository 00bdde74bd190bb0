/*
 * Builds one cell per plot package from a template and keeps the cells in step. Init creates them
 * once, Refresh and RefreshLanguage redraw them, and the ad state is passed to all of them
 * together. _hasAD holds the last answer: once it is true, onUpdate stops asking until Refresh
 * sets it anew.
 */
#include "game/screens/UI_IF_PlotWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/ZK_Tools.h"
#include "game/level/ZK_SceneManager.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_Item_PlotCell.h"
#include "game/services/EAnalyticsType.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_PlotWindow, [](auto& t) {
  t.Field("plotCell", &UI_IF_PlotWindow::plotCell);
  t.Field("plotCellMore", &UI_IF_PlotWindow::plotCellMore);
})

using namespace screens;

namespace {
constexpr const char* kUnlockSite = "UnlockTheme";
}

void UI_IF_PlotWindow::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Normal;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) {
    CloseUIForm("PlotWindow");
    UI_Diplomats::instance()->SetCoinBG();
  });
  _cellRoot = Find(gameObject(), "CellRoot");
  Transform* root = _cellRoot ? _cellRoot->transform() : nullptr;
  if (!root) {
    Log::Error("~~~PlotWindow: no CellRoot");
    return;
  }
  // The cells are made once: every package must be known before the window first opens.
  if (ZK_SceneManager* scene = ZK_SceneManager::existing())
    for (const auto& [type, package] : scene->PlotPackageDic()) {
      GameObject* go = plotCell.Instantiate(root);
      auto* cell = go ? go->GetComponent<UI_Item_PlotCell>() : nullptr;
      // A template without the cell component leaves a useless object behind. It is removed and
      // the package skipped, so _cellList receives only objects that are real cells.
      if (!cell) {
        Log::Error("~~~PlotWindow: the cell template " + plotCell.path() + " has no UI_Item_PlotCell");
        if (go) Destroy(go);
        continue;
      }
      // Named by package, so a driver can reach one cell's buttons ("PlotCell_Space/BtnPlot").
      go->SetName("PlotCell_" + LevelTypeName(type));
      cell->Init(type);
      _cellList.emplace_back(cell);
    }
  // Made after the cells so that it follows them under the root. It is not put into _cellList and
  // so takes no part in refreshes or ad updates.
  if (GameObject* more = plotCellMore.Instantiate(root)) more->SetName("PlotCellMore");
}

void UI_IF_PlotWindow::RefreshLanguage() {
  for (const Ref<UI_Item_PlotCell>& cell : _cellList)
    if (cell) cell->Refresh();
}

void UI_IF_PlotWindow::Refresh() {
  UI_Diplomats::instance()->SetCoinBGBule();
  for (const Ref<UI_Item_PlotCell>& cell : _cellList)
    if (cell) cell->Refresh();
  if (ZK_SceneManager* scene = ZK_SceneManager::existing()) scene->ResetPlotRemind();
  // Replaces the answer from the last opening. If it turns out false, the polling in onUpdate
  // starts again.
  Invoke("AskAD", 0.02f, [this] {
    _hasAD = ZK_Tools::IsAD_Douyin(kUnlockSite);
    SetADBtnActive(_hasAD);
  });
}

// Polls about once a second. The timer starts at 1, so the first poll does not wait a full second,
// and it keeps running while an ad is known.
void UI_IF_PlotWindow::onUpdate() {
  timer += Time::deltaTime();
  if (timer <= 1.f) return;
  timer = 0;
  if (_hasAD) return;
  _hasAD = ZK_AD_Logic::instance()->IsAvailableAD(kUnlockSite);
  SetADBtnActive(_hasAD);
}

void UI_IF_PlotWindow::OnHide() { CancelInvoke(); }

void UI_IF_PlotWindow::SetADBtnActive(bool hasAD) {
  for (const Ref<UI_Item_PlotCell>& cell : _cellList)
    if (cell) cell->SetADBtnActive(hasAD);
}

// Finds the cell by its level type; if no cell has that type, nothing happens.
void UI_IF_PlotWindow::CB_UnlockedPlot(ELevelType type) {
  for (const Ref<UI_Item_PlotCell>& cell : _cellList)
    if (cell && cell->_levelType == type) cell->RefreshUnlock();
}

}  // namespace tiptoe
