/*
 * Builds and drives a screen with two pages, a sign-in calendar and a task list. Init clones one
 * cell per reward day and per task, so the cells exist before Refresh asks them to redraw. The
 * page to show is kept in _isSignIn, which InitData sets from the opener's argument and the tabs
 * change through ShowPage. ShowPage is the one place that switches the views and the tab looks.
 */
#include "game/screens/UI_IF_SignInAndTask.h"

#include "engine/core/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/progression/ZK_SignInSystem.h"
#include "game/progression/ZK_TaskSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_Item_ToggleSignIn.h"
#include "game/screens/UI_Item_ToggleTask.h"
#include "game/services/ZK_Analytics_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_SignInAndTask, [](auto& t) {
  t.Field("_itemTask", &UI_IF_SignInAndTask::_itemTask);
  t.Field("_itemSignIn", &UI_IF_SignInAndTask::_itemSignIn);
})

using namespace screens;

namespace {
/// A clone of `cell` under `parent`, named `name` so scripts can reach its controls.
template <class T>
T* MakeCell(const PrefabRef& cell, GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  GameObject* go = cell.Instantiate(parent->transform());
  if (!go) return nullptr;
  go->SetName(name);
  go->SetActive(true);
  T* item = go->GetComponent<T>();
  // The clone stays in the list even so; the null result makes the caller leave it out of its cell
  // vector.
  if (!item) Log::Error("~~~" + cell.path() + " has no " + std::string(T::kTypeName) + "; its cells stay empty");
  return item;
}

/// A vertical list grows with its rows, so its scroll view can reach the last one.
void FitListHeight(GameObject* content) {
  auto* rect = content ? content->GetComponent<RectTransform>() : nullptr;
  auto* list = content ? content->GetComponent<VerticalLayoutGroup>() : nullptr;
  if (!rect || !list) return;
  // Padding of 10 above and below, three rows of 100 and a spacing of 5 give 20 + 300 + 2 * 5 =
  // 330. Inactive children add nothing, so this has to run after the cells are made and switched
  // on.
  float h = list->padding.top + list->padding.bottom;
  int rows = 0;
  for (int i = 0; i < content->transform()->childCount(); ++i)
    if (auto* child = content->transform()->GetChild(i)->gameObject(); child->activeSelf())
      if (auto* r = child->GetComponent<RectTransform>()) h += r->sizeDelta.y, ++rows;
  if (rows > 1) h += list->spacing * static_cast<float>(rows - 1);
  rect->sizeDelta.y = h;
}
}  // namespace

void UI_IF_SignInAndTask::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Normal;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
  GameObject* me = gameObject();
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { CloseUIForm("SignInAndTask"); });
  _toggleTask = Get<Toggle>(me, "ToggleTask");
  _toggleSignIn = Get<Toggle>(me, "ToggleSignIn");
  // Makes the listener for one tab. A tab going off is ignored, so a switch between tabs picks a
  // page once, from the tab that went on.
  auto tab = [this](bool signIn) {
    return [this, signIn](bool on) {
      if (on && !_settingTabs) ShowPage(signIn);
    };
  };
  if (_toggleTask) _toggleTask->onValueChanged.AddListener(tab(false));
  if (_toggleSignIn) _toggleSignIn->onValueChanged.AddListener(tab(true));

  // Without the system the page simply stays empty. The rows are made here once, from the tasks
  // listed at this moment.
  if (ZK_TaskSystem* tasks = ZK_TaskSystem::existing()) {
    GameObject* parent = Find(me, "ContentTask");
    for (const auto& task : tasks->_taskList)
      if (auto* cell = MakeCell<UI_Item_ToggleTask>(_itemTask, parent, "Task" + std::to_string(task->_uid))) {
        // The cell gets a plain pointer; the task system's list keeps ownership.
        cell->Init(task.get());
        _taskList.emplace_back(cell);
      }
    FitListHeight(parent);
  }
  if (ZK_SignInSystem* signIn = ZK_SignInSystem::existing()) {
    GameObject* parent = Find(me, "ContentSignIn");
    const auto& rewards = signIn->_signInRewardList;
    // Days count from 0 while the cell names count from 1, so day 0 becomes "SignInDay1". A reward
    // list shorter than kDays gives fewer cells instead of reading past its end.
    for (int day = 0; day < ZK_SignInSystem::kDays && day < static_cast<int>(rewards.size()); ++day)
      if (auto* cell = MakeCell<UI_Item_ToggleSignIn>(_itemSignIn, parent, "SignInDay" + std::to_string(day + 1))) {
        cell->Init(day, rewards[day]);
        _signInList.emplace_back(cell);
      }
    FitListHeight(parent);
  }
}

void UI_IF_SignInAndTask::InitData(const std::any& data) {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing, so the page chosen last is kept.
  if (const bool* signIn = std::any_cast<bool>(&data)) {
    _isSignIn = *signIn;
    // Already shown: only the page changes (an open form is not refreshed again).
    if (IsShow()) ShowPage(_isSignIn);
  }
}

void UI_IF_SignInAndTask::RefreshLanguage() {
  for (const Ref<UI_Item_ToggleTask>& cell : _taskList)
    if (cell) cell->ShowTexts();
}

void UI_IF_SignInAndTask::Refresh() {
  // Changes the shared coin background for this screen; OnHide calls SetCoinBG when it is left.
  UI_Diplomats::instance()->SetCoinBGBule();
  RefreshAllSignInToggle();
  RefreshAllTaskToggle();
  ShowPage(_isSignIn);
}

void UI_IF_SignInAndTask::OnHide() { UI_Diplomats::instance()->SetCoinBG(); }

void UI_IF_SignInAndTask::RefreshAllSignInToggle() {
  for (const Ref<UI_Item_ToggleSignIn>& cell : _signInList)
    if (cell) cell->Refresh();
}

void UI_IF_SignInAndTask::RefreshAllTaskToggle() {
  for (const Ref<UI_Item_ToggleTask>& cell : _taskList)
    if (cell) cell->Refresh();
}

void UI_IF_SignInAndTask::ShowPage(bool signIn) {
  // Remembered so that a later Refresh comes back to the page the player picked.
  _isSignIn = signIn;
  GameObject* me = gameObject();
  Vis(Find(me, "ScrollViewSignIn"), signIn);
  Vis(Find(me, "ScrollViewTask"), !signIn);
  Vis(Find(me, "objToggleSignInOn"), signIn);
  Vis(Find(me, "objToggleSignInOff"), !signIn);
  Vis(Find(me, "objToggleTaskOn"), !signIn);
  Vis(Find(me, "objToggleTaskOff"), signIn);
  // Switching the tab on can call its listener, which would enter ShowPage again and report the
  // page view twice.
  _settingTabs = true;
  if (Toggle* on = (signIn ? _toggleSignIn : _toggleTask).Get()) on->SetIsOn(true);
  _settingTabs = false;
  // Sent on each call, so a Refresh counts as a page view just as a tap on a tab does.
  ZK_Analytics_Logic::instance()->SendLogEvent(EAnalyticsType::PageView, std::string(signIn ? "Signin" : "Mission"));
}

}  // namespace tiptoe
