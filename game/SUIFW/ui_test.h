#pragma once
// The loading screen ("Test"): a bar that shows the scene loader's progress.
// The loader (ZK_SceneLoading) sits on the child "Root", the bar is the
// slider on the child "Slider"; each frame the bar shows uiProgress / 100.
#include "engine/core/Ref.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class Slider;
class ZK_SceneLoading;

class ui_test : public BaseUIForm {
  TIPTOE_COMPONENT(ui_test)

 public:
  void Init() override;
  void RefreshLanguage() override {}
  void Refresh() override {}
  void onUpdate() override {}
  void Update() override;

  ZK_SceneLoading* loader() const { return _loading.Get(); }
  Slider* slider() const { return _slider.Get(); }

 private:
  Ref<ZK_SceneLoading> _loading;
  Ref<Slider> _slider;
};

}  // namespace tiptoe
