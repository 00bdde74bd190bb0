// A language picked in the game shows at once on every form, open or opened
// later, exactly as a start in that language shows it; and the pick outlives
// a restart, whatever the device's language.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/localization/LanguageMgr.h"
#include "game/screens/ScreenDriver.h"
#include "game/screens/UI_Diplomats.h"
#include "tests/support/ScreensFixture.h"

namespace tiptoe::test {
namespace {

using D = ScreenDriver;
using Texts = std::map<std::string, std::string>;  // label path under the form -> its text

// Forms that show no table text or are the developer's own.
bool Skipped(const std::string& form) { return form == "Test" || form == "TextSample"; }

/// The labels that differ, one line each; empty when none do.
std::string Differences(const Texts& got, const Texts& want) {
  std::string out;
  for (const auto& [path, text] : want) {
    auto it = got.find(path);
    if (it == got.end())
      out += "  " + path + ": missing, want \"" + text + "\"\n";
    else if (it->second != text)
      out += "  " + path + ": \"" + it->second + "\", want \"" + text + "\"\n";
  }
  for (const auto& [path, text] : got)
    if (!want.count(path)) out += "  " + path + ": \"" + text + "\" shown, want none\n";
  return out;
}

class LanguageSwitchTest : public ScreensFixture {
 protected:
  /// A new world on the same data folder and device: the program started again.
  void Restart() {
    world.reset();
    Templates::ClearCache();
    Input::Reset();
    SingletonRegistry::ResetAll();
    world = std::make_unique<World>();
    world->AddSystem<InputSystem>();
  }
  void ForgetArchive() { std::filesystem::remove(dataDir() / ZK_CoreData::kArchiveFileName); }

  /// What the player picks in the language pop-up, pressed as a player would.
  void Pick(ELanguage language) {
    UI_Diplomats::instance()->ShowUI("SelectLanguage");
    Step(2, GameBoot::kDefaultHeadlessDt);
    ASSERT_TRUE(D::Press("SelectLanguage", std::to_string(static_cast<int>(language))));
    ASSERT_TRUE(D::Press("SelectLanguage", "btn_ok"));
    Step(3, GameBoot::kDefaultHeadlessDt);
  }
  static void Open(const std::string& form) {
    UI_Diplomats::instance()->ShowUI(form);
  }
  /// Every label shown on `form` now.
  static Texts TextsOf(const std::string& form) {
    Texts out;
    GameObject* root = FormObject(form);
    for (Text* t : root->GetComponentsInChildren<Text>()) out[PathUnder(root->transform(), t->transform())] = t->text;
    return out;
  }
  static std::vector<std::string> Forms() {
    std::vector<std::string> names;
    for (const auto& [name, path] : UIManager::GetInstance()->formsPaths())
      if (!Skipped(name)) names.push_back(name);
    return names;
  }
  /// Each form's labels after `show` has run on a booted game.
  template <class Show>
  std::map<std::string, Texts> EveryForm(Show show) {
    std::map<std::string, Texts> out;
    for (const std::string& form : Forms()) {
      ForgetArchive();
      Restart();
      BootOnScreens();
      show(form);
      if (HasFatalFailure()) return out;
      out[form] = TextsOf(form);
    }
    return out;
  }
};

TEST_F(LanguageSwitchTest, EveryFormShowsAPickedLanguageAsAStartInItDoes) {
  for (ELanguage language : {ELanguage::KO, ELanguage::DE}) {
    SCOPED_TRACE(static_cast<int>(language));
    Platform::SetDeviceLanguage(SystemLanguage::English);
    const auto openThenPick = EveryForm([&](const std::string& form) {
      Open(form);
      Step(2, GameBoot::kDefaultHeadlessDt);
      Pick(language);
    });
    const auto pickThenOpen = EveryForm([&](const std::string& form) {
      Pick(language);
      Open(form);
      Step(3, GameBoot::kDefaultHeadlessDt);
    });
    Platform::SetDeviceLanguage(language == ELanguage::KO ? SystemLanguage::Korean : SystemLanguage::German);
    const auto startedIn = EveryForm([&](const std::string& form) {
      Open(form);
      Step(3, GameBoot::kDefaultHeadlessDt);
    });
    for (const auto& [form, texts] : startedIn) {
      const std::string open = Differences(openThenPick.at(form), texts), later = Differences(pickThenOpen.at(form), texts);
      EXPECT_TRUE(open.empty()) << form << ", open when the language was picked:\n" << open;
      EXPECT_TRUE(later.empty()) << form << ", opened after the pick:\n" << later;
    }
  }
}

TEST_F(LanguageSwitchTest, APickedLanguageOutlivesARestartOnADeviceInAnother) {
  Platform::SetDeviceLanguage(SystemLanguage::English);
  BootOnScreens();
  Pick(ELanguage::KO);
  Step(5, GameBoot::kDefaultHeadlessDt);  // the archive is written
  Restart();
  BootOnScreens();
  const Texts english = TextsOf("Main");
  Restart();
  Platform::SetDeviceLanguage(SystemLanguage::Korean);
  BootOnScreens();
  EXPECT_EQ(english, TextsOf("Main"));
  EXPECT_EQ(LanguageMgr::GetInstance()->Language(), ELanguage::KO);
}

}  // namespace
}  // namespace tiptoe::test
