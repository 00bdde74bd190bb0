#pragma once
// The two-page screen "SignInAndTask": the seven-day calendar and the task
// list, chosen by two tabs. Opened with a boolean: true shows the calendar
// (the main menu opening it by itself when a day is claimable), false the
// task list (the menu's task buttons). The cells ask the systems; the
// systems ask the coordinator to refresh the cells.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/PrefabRef.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class Toggle;
class UI_Item_ToggleSignIn;
class UI_Item_ToggleTask;

class UI_IF_SignInAndTask : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_SignInAndTask)

 public:
  /// Cell templates.
  PrefabRef _itemTask;
  PrefabRef _itemSignIn;

  void Init() override;
  /// A boxed bool: true opens on the calendar, false on the task list.
  void InitData(const std::any& data) override;
  /// Every task row's description.
  void RefreshLanguage() override;
  void Refresh() override;
  void onUpdate() override {}
  void OnHide() override;

  void RefreshAllSignInToggle();
  void RefreshAllTaskToggle();
  /// Shows the calendar (true) or the task list (false) and reports the page view.
  void ShowPage(bool signIn);
  bool signInPageShown() const { return _isSignIn; }

  const std::vector<Ref<UI_Item_ToggleSignIn>>& signInCells() const { return _signInList; }
  const std::vector<Ref<UI_Item_ToggleTask>>& taskCells() const { return _taskList; }

 private:
  Ref<Toggle> _toggleTask, _toggleSignIn;
  std::vector<Ref<UI_Item_ToggleSignIn>> _signInList;
  std::vector<Ref<UI_Item_ToggleTask>> _taskList;
  bool _isSignIn = false;
  /// Set while the tabs are switched from code, so their listeners do not choose again.
  bool _settingTabs = false;
};

}  // namespace tiptoe
