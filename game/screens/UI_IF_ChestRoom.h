#pragma once
// The end-of-run screens and the small pop-ups: revive ("GameRevive"), the
// plain failure screen ("Settlement"), the main-line success screen
// ("SettlementSucceed"), the chest room ("ChestRoom") with its chest cells,
// settings ("Setting"), the skill guide ("Guide"), tips ("Tips"), rating
// ("RateUs") and offline ("OffLine").
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathUtil.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class Text;
class Image;
class Slider;
class Animator;
class Toggle;
class Button;

class UI_IF_GameRevive : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_GameRevive)

 public:
  void Init() override;
  /// The level title and the caption naming what ended the run.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override {}
  void OnHide() override;
};

class UI_IF_Settlement : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Settlement)

 public:
  float fadeTimer = 0;
  static constexpr float fadeTime = 0.5f;
  void Init() override;
  /// The level title.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override {}
};

class UI_IF_SettlementSucceed : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_SettlementSucceed)

 public:
  float timer = 0;
  void Init() override;
  /// The level title.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override;
  void OnHide() override;
  void CB_CloseSettlementSucceed();
  void ClickClose();
  Slider* progress() const { return _sliderProgress.Get(); }

 private:
  Routine Progress();
  void SetProgressText(float value, bool general);
  Ref<Slider> _sliderProgress;
  Ref<Animator> _animAD, _animProgress;
};

class UI_IF_ChestRoom;

class UI_Item_Chest : public Component {
  TIPTOE_COMPONENT(UI_Item_Chest)

 public:
  bool isOpen = false;
  int _index = 0;
  void Init(int index, UI_IF_ChestRoom* room);
  void ResetChest();
  void ClickChest();
  /// Hides the light behind an opened chest.
  void RemoveEffect();

 private:
  UI_IF_ChestRoom* _room = nullptr;
};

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

class UI_IF_Setting : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Setting)

 public:
  void Init() override;
  void Display() override;
  void RefreshLanguage() override {}
  void Refresh() override;
  void onUpdate() override {}

 private:
  void ShowToggleStates();
};

class UI_IF_Guide : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Guide)

 public:
  int type = 0;  // ESkillType
  void Init() override;
  void RefreshLanguage() override { Refresh(); }
  void Refresh() override;
  void onUpdate() override {}
};

class UI_IF_Tips : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Tips)

 public:
  void Init() override;
  void InitData(const std::any& data) override;
  void RefreshLanguage() override {}
  void Refresh() override {}
  void onUpdate() override {}
};

class UI_IF_RateUs : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_RateUs)

 public:
  void Init() override;
  void RefreshLanguage() override {}
  void Refresh() override {}
  void onUpdate() override {}
};

class UI_IF_OffLine : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_OffLine)

 public:
  void Init() override;
  void RefreshLanguage() override {}
  void Refresh() override {}
  void onUpdate() override {}
};

}  // namespace tiptoe
