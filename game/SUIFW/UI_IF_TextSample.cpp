/*
 * Shows one text table row on the form's labels. InitData only picks the row and Refresh draws it,
 * so a new ID appears at the next Refresh; closing goes through the button handler set up in Init.
 */
#include "game/SUIFW/UI_IF_TextSample.h"

#include "engine/ui/Text.h"
#include "game/DataModule/GameDataTable.h"
#include "game/SUIFW/NodeHelper.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_TextSample, [](auto& t) { t.Field("_textID", &UI_IF_TextSample::_textID); })

void UI_IF_TextSample::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::PopUp;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::Translucence;
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { CloseUIForm(); });
}

void UI_IF_TextSample::InitData(const std::any& data) {
  // The pointer form of any_cast gives null for empty data or another type instead of throwing,
  // and the form then keeps the ID it had.
  if (const int* id = std::any_cast<int>(&data)) _textID = *id;
}

void UI_IF_TextSample::Refresh() {
  const DataModule::TableTextData* row = GameDataTable::GetTableTextData(_textID);
  const std::pair<const char*, const std::string*> cells[] = {
      {"EN", row ? &row->EN : nullptr}, {"CN", row ? &row->CN : nullptr}, {"HK", row ? &row->HK : nullptr},
      {"JA", row ? &row->JA : nullptr}, {"KO", row ? &row->KO : nullptr}, {"FR", row ? &row->FR : nullptr},
      {"DE", row ? &row->DE : nullptr}, {"IT", row ? &row->IT : nullptr}, {"PT", row ? &row->PT : nullptr},
      {"ES", row ? &row->ES : nullptr}};
  // When the table gives no row, every cell pointer is null and each label shows its column name
  // alone, which also clears text from an earlier row.
  for (const auto& [name, cell] : cells)
    if (Transform* t = NodeHelper::FindTheChildNode(gameObject(), name))
      if (auto* label = t->gameObject()->GetComponent<Text>()) label->text = std::string(name) + "  " + (cell ? *cell : "");
  if (Transform* t = NodeHelper::FindTheChildNode(gameObject(), "Title"))
    if (auto* label = t->gameObject()->GetComponent<Text>()) label->text = "Text " + std::to_string(_textID);
}

}  // namespace tiptoe
