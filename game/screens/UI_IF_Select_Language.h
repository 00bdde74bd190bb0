#pragma once
// The language pop-up ("SelectLanguage"): a list of toggles named by the
// number of their language; OK stores the chosen one as the player's language
// and shows the texts in it from then on.
// Its registry name is not its class name's suffix, so it closes itself by name.
#include <vector>

#include "engine/core/Ref.h"
#include "game/SUIFW/BaseUIForm.h"
#include "game/types/ELanguage.h"

namespace tiptoe {

class Toggle;

class UI_IF_Select_Language : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Select_Language)

 public:
  static constexpr const char* kName = "SelectLanguage";
  /// The toggle list; each child is named by an ELanguage number.
  static constexpr const char* kListPath = "root/center/root_language/content";

  void Init() override;
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override {}

  /// Stores and shows the language of the first toggle that is on, and closes.
  void ClickOK();

  struct Entry {
    ELanguage language;
    Ref<Toggle> toggle;
  };
  const std::vector<Entry>& entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace tiptoe
