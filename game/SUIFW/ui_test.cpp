/*
 * Copies the loader's progress to the slider each frame, after the base form's own update; Init
 * looks both up once.
 */
#include "game/SUIFW/ui_test.h"

#include "engine/ui/Slider.h"
#include "game/SUIFW/NodeHelper.h"
#include "game/level/ZK_SceneLoading.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(ui_test, nullptr)

void ui_test::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Normal;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
  _loading = NodeHelper::GetTheChildNodeComponetScripts<ZK_SceneLoading>(gameObject(), "Root");
  _slider = NodeHelper::GetTheChildNodeComponetScripts<Slider>(gameObject(), "Slider");
}

void ui_test::Update() {
  BaseUIForm::Update();
  // A uiProgress of 45 sets the slider to 0.45; while either reference is empty the bar is left as
  // it was.
  if (_slider && _loading) _slider->SetValue(static_cast<float>(_loading->uiProgress) / 100.f);
}

}  // namespace tiptoe
