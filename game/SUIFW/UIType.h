#pragma once
// How a form lives among the others: its layer, its stacking rule and the
// mask behind it; filled by each form's Init.
namespace tiptoe {

enum class UIFormType { Normal = 0, Fixed = 1, PopUp = 2 };
enum class UIFormShowMode { Normal = 0, ReverseChange = 1, HideOther = 2 };
enum class UIFormLucenyType { Lucency = 0, Translucence = 1, ImPenetrable = 2, Pentrate = 3 };

class UIType {
 public:
  bool IsClearStack = false;
  UIFormType UIForms_Type = UIFormType::Normal;
  UIFormShowMode UIForms_ShowMode = UIFormShowMode::Normal;
  UIFormLucenyType UIForm_LucencyType = UIFormLucenyType::Lucency;
};

}  // namespace tiptoe
