#pragma once
// The real start-up with the screens on, and the lookups the screen tests
// make on it: a form by name, a child of a form by path, a child's text.
#include <string>

#include "engine/ui/Text.h"
#include "game/SUIFW/UIManager.h"
#include "game/screens/ScreenKit.h"
#include "tests/game/level/GameRun.h"

namespace tiptoe::test {

class ScreensFixture : public GameRun {
 protected:
  /// Boots on `options` with the screens and waits for `until`, then lets
  /// the forms settle for a few frames.
  void BootOnScreens(GameBootOptions options = {}, EGameState until = EGameState::GameMain) {
    options.screens = true;
    Boot(options);
    ASSERT_TRUE(StepUntilState(until, 200));
    Step(3, GameBoot::kDefaultHeadlessDt);
  }
  void BootToMain() { BootOnScreens(); }
  /// Steps `seconds` of game time at the headless frame time.
  void Frames(float seconds) {
    constexpr float dt = GameBoot::kDefaultHeadlessDt;
    Step(static_cast<int>(seconds / dt + 0.5f), dt);
  }
  static BaseUIForm* Form(const std::string& name) { return UIManager::GetInstance()->GetUI(name); }
  template <class F>
  static F* Form(const std::string& name) {
    return dynamic_cast<F*>(Form(name));
  }
  static GameObject* FormObject(const std::string& form) { return Form(form)->gameObject(); }
  static GameObject* Child(const std::string& form, const std::string& path) {
    return screens::Find(FormObject(form), path);
  }
  /// The path of `t` below `root`, "/a/b" (what failure messages name a control by).
  static std::string PathUnder(const Transform* root, const Transform* t) {
    std::string path;
    for (; t && t != root; t = t->parent()) path = "/" + t->gameObject()->name() + path;
    return path;
  }
  /// The text of `form`'s child at `path`, "<none>" when it has no text.
  static std::string TextOf(const std::string& form, const std::string& path) {
    auto* t = screens::Get<Text>(FormObject(form), path);
    return t ? t->text : "<none>";
  }
};

}  // namespace tiptoe::test
