#pragma once
// A developer form ("TextSample") that shows one row of the text table in
// every language column at once, in the game's font: the quick way to see
// that every script the game ships (Latin, simplified and traditional
// Chinese, Japanese, Korean) draws. Its data is the text ID (an int; 1 by
// default). Labels are the children "EN", "CN", "HK", "JA", "KO", "FR",
// "DE", "IT", "PT", "ES" (missing ones are skipped) and "Title".
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UI_IF_TextSample : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_TextSample)

 public:
  int _textID = 1;

  void Init() override;
  void InitData(const std::any& data) override;
  void RefreshLanguage() override { Refresh(); }
  void Refresh() override;
  void onUpdate() override {}
};

}  // namespace tiptoe
