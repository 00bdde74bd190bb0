/*
 * Builds a list with one cell per entry of the skill dictionary and pairs each cell with an icon
 * by position. Init creates the cells once and keeps them in _itemList; RefreshLanguage and
 * Refresh only walk that list and never add to it. Refresh calls SetCoinBGBule on the shared
 * UI_Diplomats and OnHide calls SetCoinBG.
 */
#include "game/screens/UI_IF_GetItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_Item_Skill.h"
#include "game/screens/UI_Item_SkillIcon.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_GetItem, [](auto& t) { t.Field("_ItemSkill", &UI_IF_GetItem::_ItemSkill); })

using namespace screens;

void UI_IF_GetItem::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Normal;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
  GameObject* me = gameObject();
  RigisterButtonObjectEvent("BtnBack", [this](GameObject*) { CloseUIForm("GetItem"); });

  ZK_SkillSystem* skills = ZK_SkillSystem::existing();
  GameObject* list = Find(me, "ListBG");
  // The back button is registered before this return, so it is wired up even when no cells can be
  // built.
  if (!skills || !list) return;
  std::vector<UI_Item_SkillIcon*> icons;
  if (GameObject* road = Find(me, "IconList"))
    for (int i = 0; i < road->transform()->childCount(); ++i)
      if (auto* icon = road->transform()->GetChild(i)->gameObject()->GetComponent<UI_Item_SkillIcon>()) icons.push_back(icon);
  for (const auto& [type, skill] : skills->_skillDic) {
    GameObject* go = _ItemSkill.Instantiate(list->transform());
    auto* cell = go ? go->GetComponent<UI_Item_Skill>() : nullptr;
    // All cells come from the same template, so one failure ends the whole build.
    if (!cell) {
      Log::Error("~~~" + _ItemSkill.path() + " has no UI_Item_Skill; the skill screen stays empty");
      return;
    }
    go->SetName(std::string("Skill") + SkillTypeName(type));
    // Taken before the cell is added, so it is the new cell's own index. With 5 skills and 3
    // icons, cells 0 to 2 get an icon and cells 3 and 4 get null.
    const size_t i = _itemList.size();
    cell->Init(skill.get(), i < icons.size() ? icons[i] : nullptr);
    _itemList.emplace_back(cell);
  }
}

void UI_IF_GetItem::RefreshLanguage() {
  for (const Ref<UI_Item_Skill>& cell : _itemList)
    if (cell) cell->ShowTexts();
}

void UI_IF_GetItem::Refresh() {
  UI_Diplomats* ui = UI_Diplomats::instance();
  ui->SetCoinBGBule();
  // Cleared before the dot is redrawn; UI_IF_Main::SetSkillRed reads this same flag.
  if (ZK_SkillSystem* skills = ZK_SkillSystem::existing()) skills->_showSkillRed = false;
  ui->SetSkillRed();
  if (auto* img = Get<Image>(gameObject(), "ImgPlayerIcon"))
    if (ZK_SkinSystem* skins = ZK_SkinSystem::existing(); skins && skins->_curSkinInfo) img->SetTexture(skins->_curSkinInfo->_icon);
  for (const Ref<UI_Item_Skill>& cell : _itemList)
    if (cell) cell->Refresh();
}

void UI_IF_GetItem::OnHide() { UI_Diplomats::instance()->SetCoinBG(); }

}  // namespace tiptoe
