/*
 * Finds the chapter's skill in the skill table and fills the title, tip and icon from its row. The
 * OK button reads `type` at the moment of the click, so it confirms whatever skill the latest
 * Refresh stored there.
 */
#include "game/screens/UI_IF_Guide.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DataModule/GameDataTable.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_NewbieGuide.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_Guide, nullptr)

using namespace screens;

void UI_IF_Guide::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("btnOK", [this](GameObject*) {
    ZK_NewbieGuide::instance()->ConfirmGuide(type);
    CloseUIForm("Guide");
  });
  RaiseCanvas(this);
}

void UI_IF_Guide::Refresh() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  type = scene ? scene->GetCurChapterData()._skillType : 0;
  const DataModule::TableSkillData* row = nullptr;
  // The scan does not stop at a match, so the last row with this type wins.
  if (const auto* table = DataModule::TableSkillData::loadAllData())
    for (const auto& r : table->Rows())
      if (r.SkillType == type) row = &r;
  // With no matching row the texts and icon keep their previous content, although `type` has
  // already changed.
  if (!row) return;
  SetText(Get<Text>(gameObject(), "textTittle"), Txt(row->SkillName));
  SetText(Get<Text>(gameObject(), "textTip"), Txt(row->Describe1));
  // The table names the icon file; the sprite lives with the other skill icons.
  if (auto* icon = Get<Image>(gameObject(), "imgIcon")) icon->SetSprite("Image/Icon/Skill/" + row->SkillIcon);
}

}  // namespace tiptoe
