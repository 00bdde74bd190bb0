/*
 * Shows the chapter strip at the top of the main screen, one cell per level, and turns it into a
 * plain level title once play begins. onUpdate watches for a change of game state and calls
 * RefreshMainUI or RefreshGameUI once per change. The first builds or recolours the cells, and the
 * second fades them out while the title fades in. Each stops the other's routines first, so a fade
 * and a pulse never work on the strip together. Cells are kept between visits and rebuilt only
 * when the chapter changes.
 */
#include "game/screens/UI_IF_GameTop.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_RewardSystem.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/ScreenKit.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_GameTop, [](auto& t) {
  t.Field("_levelLong", &UI_IF_GameTop::_levelLong);
  t.Field("_levelShort", &UI_IF_GameTop::_levelShort);
  t.Field("_colorCurrLevel", &UI_IF_GameTop::_colorCurrLevel);
})

using namespace screens;

namespace {
EGameState State() {
  ZK_Game* g = ZK_Game::existing();
  return g ? g->GameState() : EGameState::None;
}
// Touches only the alpha, so the tint given elsewhere survives a fade. A null graphic is ignored.
void SetAlpha(Graphic* g, float a) {
  if (g) g->color.a = a;
}
}  // namespace

void UI_IF_GameTop::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Fixed;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
  GameObject* me = gameObject();
  _levelTop = Find(me, "LevelTop");
  _levelsParent = Find(me, "LevelsParent");
  _levelsRoot = Find(me, "LevelsRoot");
  _imgBoss = Find(me, "ImgBoss");
  _textLevelNum = Get<Text>(me, "TextLevelNum");
  _textLevelBegin = Get<Text>(me, "TextLevelBegin");
  _textLevelEnd = Get<Text>(me, "TextLevelEnd");
  Invoke("SortBelow", 0.02f, [this] { SortBelow(); });
}

// Gives the form its own canvas at order -1, beneath those at 0 and above. It may be called again,
// since it reuses a canvas that is already there.
void UI_IF_GameTop::SortBelow() {
  Canvas* c = GetComponent<Canvas>();
  if (!c) c = gameObject()->AddComponent<Canvas>();
  c->overrideSorting = true;
  c->sortingOrder = -1;
}

void UI_IF_GameTop::onUpdate() {
  const EGameState state = State();
  // Has to come before the refreshes below: both return early while the strip is hidden, and as
  // LastGameState is then updated they would not be tried again.
  Vis(_levelTop.Get(), state == EGameState::GameMain || state == EGameState::Playing);
  if (state != LastGameState) {
    if (state == EGameState::GameMain) RefreshMainUI();
    if (state == EGameState::Playing) RefreshGameUI();
    LastGameState = state;
  }
  if (state != EGameState::GameMain) return;
  // Starts a pulse about every three seconds on the main screen.
  if (_TopScaleTimer > 3.f) {
    ZK_SceneManager* scene = ZK_SceneManager::existing();
    StartRoutine(Pulse(scene ? scene->_curChapterInfo._curLevelIndex : 0));
    _TopScaleTimer = 0;
  } else {
    _TopScaleTimer += Time::deltaTime();
  }
}

Routine UI_IF_GameTop::Pulse(int upTo) {
  // Runs along the cells up to the current level, 0.03 s apart. With upTo = 3, cells 0 and 1 play
  // the normal animation and cell 2 the closing one; with 0 nothing plays.
  for (int i = 0; i < upTo && i < static_cast<int>(_levelAnimList.size()); ++i) {
    if (_levelAnimList[i]) _levelAnimList[i]->Play(i == upTo - 1 ? "TopLevelEndScale" : "TopLevelScale", -1, 0.f);
    co_await WaitSeconds{0.03f};
  }
}

void UI_IF_GameTop::RefreshMainUI() {
  if (!Shown(_levelTop.Get())) return;
  // Ends a FadeToLevel still running, which would go on fading the strip and then hide it.
  StopAllRoutines();
  Vis(_levelsParent.Get(), false);
  if (_textLevelNum) _textLevelNum->gameObject()->SetActive(false);
  // Just short of the 3 s limit, so the first pulse comes about 0.1 s after the screen appears.
  _TopScaleTimer = 2.9f;
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  const SChapterInfo& chapter = scene->GetCurChapterData();
  // The chapter's first level number identifies it. While it is unchanged the cells stay and only
  // their colours are renewed further down.
  if (_curUIChapterIndex != chapter._beginNumber && _levelsRoot) {
    _curUIChapterIndex = chapter._beginNumber;
    for (const Ref<GameObject>& cell : _levelsList)
      if (cell) {
        // Switched off first, so the old cells leave the strip at once whenever the destruction
        // itself takes effect.
        cell->SetActive(false);
        World::Current().Destroy(cell.Get());
      }
    // The three lists refer to the same cells and have to be emptied together.
    _levelsList.clear();
    _levelAnimList.clear();
    _switchImgList.clear();
    auto* rootRect = _levelsRoot->GetComponent<RectTransform>();
    auto* layout = _levelsRoot->GetComponent<HorizontalLayoutGroup>();
    const float W = rootRect ? rootRect->sizeDelta.x : 700.f;
    const float s = layout ? layout->spacing : 0.f;
    const int n = chapter._levelNumber;
    const bool boss = ZK_SkinSystem::instance()->GetSkinInfo(chapter._bossID) != nullptr;
    ZK_RewardSystem* rewards = ZK_RewardSystem::existing();
    for (int i = 0; i < n; ++i) {
      GameObject* cell = nullptr;
      // _guideIndex counts from 1, hence i + 1. This test comes first, so a level that is both
      // guide and last shows the guide's item.
      if (i + 1 == chapter._guideIndex) {
        cell = _levelLong.Instantiate(_levelsRoot->transform());
        if (cell) {
          Vis(Find(cell, "Item_LevelGuide"), true);
          if (auto* img = Get<Image>(cell, "Item_LevelGuide/Image"); img && rewards) {
            const int t = chapter._skillType;
            img->SetTexture(t == 1 ? rewards->_iconGun : t == 2 ? rewards->_iconReducer : t == 3 ? rewards->_iconPotion
                                                        : t == 4 ? rewards->_iconShoe : rewards->_iconBag);
          }
        }
      } else if (boss && i + 1 == n) {
        cell = _levelLong.Instantiate(_levelsRoot->transform());
        if (cell) Vis(Find(cell, "Item_LevelEnd"), true);
      } else {
        cell = _levelShort.Instantiate(_levelsRoot->transform());
      }
      if (!cell) continue;
      // Shares the width left after the gaps: 700 wide with spacing 10 and five cells gives (700 -
      // 40) / 5 = 132 each.
      if (auto* r = cell->GetComponent<RectTransform>(); r && n > 0)
        r->sizeDelta.x = (W - s * static_cast<float>(n - 1)) / static_cast<float>(n);
      _levelsList.emplace_back(cell);
      // Pulse uses positions in this list as level positions, which holds only while every cell
      // prefab carries an Animator.
      if (auto* a = cell->GetComponent<Animator>()) _levelAnimList.emplace_back(a);
      for (Image* img : cell->GetComponentsInChildren<Image>(true)) _switchImgList.emplace_back(img);
    }
    SetText(_textLevelBegin.Get(), std::to_string(chapter._beginNumber) + "F");
    SetText(_textLevelEnd.Get(), std::to_string(chapter._endNumber) + "F");
  }
  const int c = scene->_curChapterInfo._curLevelIndex;
  const Color ui = scene->GetCurUIColor();
  // c counts from 1: with c = 3, cells 0 and 1 are done and take the UI colour, cell 2 takes the
  // current-level colour and the rest are white.
  for (int i = 0; i < static_cast<int>(_levelsList.size()); ++i)
    if (auto* img = _levelsList[i] ? _levelsList[i]->GetComponent<Image>() : nullptr)
      img->color = i < c - 1 ? ui : i == c - 1 ? _colorCurrLevel : Color::White();
  // Undoes the last fade, which leaves the images of kept cells nearly transparent.
  for (const Ref<Image>& img : _switchImgList) SetAlpha(img.Get(), 1.f);
  SetAlpha(_textLevelBegin.Get(), 1.f);
  SetAlpha(_textLevelEnd.Get(), 1.f);
  Vis(_levelsParent.Get(), true);
  RefreshUIColor();
}

void UI_IF_GameTop::RefreshGameUI() {
  if (!Shown(_levelTop.Get())) return;
  CancelInvoke();
  // A level started within 0.02 s of this form's set-up (a plot level started from the command
  // line) would cancel the sort with the other calls, leaving the strip over every screen.
  SortBelow();
  StopAllRoutines();
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  // Plot levels have no chapter strip, so the title appears in white at once, with no fade and no
  // boss mark.
  if (scene->CurLevelType() != ELevelType::Normal) {
    Vis(_levelsParent.Get(), false);
    if (_textLevelNum) {
      _textLevelNum->gameObject()->SetActive(true);
      _textLevelNum->color = Color::White();
      _textLevelNum->text = TxtFmt(59, scene->PlotProgress(scene->CurLevelType())._curLevelIndex + 1);
    }
    Vis(_imgBoss.Get(), false);
    return;
  }
  if (_textLevelNum) {
    _textLevelNum->text = TxtFmt(16, scene->_archiveInfo._curLevelIndex + 1);
    _textLevelNum->gameObject()->SetActive(true);
  }
  Vis(_imgBoss.Get(), scene->IsBossFloor());
  StartRoutine(FadeToLevel());
}

Routine UI_IF_GameTop::FadeToLevel() {
  // The title and the first label take the last label's colour, so all three share one tint during
  // the fade.
  if (_textLevelEnd) {
    if (_textLevelNum) _textLevelNum->color = _textLevelEnd->color;
    if (_textLevelBegin) _textLevelBegin->color = _textLevelEnd->color;
  }
  Image* boss = _imgBoss ? _imgBoss->GetComponent<Image>() : nullptr;
  for (float e = 0; e < 0.5f; e += Time::deltaTime()) {
    // One value drives both sides: 0.125 s in, k is 0.25, so the strip is at 0.75 and the title at
    // 0.25.
    const float k = e / 0.5f;
    for (const Ref<Image>& img : _switchImgList) SetAlpha(img.Get(), 1.f - k);
    SetAlpha(_textLevelBegin.Get(), 1.f - k);
    SetAlpha(_textLevelEnd.Get(), 1.f - k);
    SetAlpha(_textLevelNum.Get(), k);
    SetAlpha(boss, k);
    co_await WaitNextFrame{};
  }
  // The loop ends before k reaches 1, so the title and boss mark are made fully opaque here. The
  // strip needs no such step, as its parent is hidden next.
  SetAlpha(_textLevelNum.Get(), 1.f);
  SetAlpha(boss, 1.f);
  Vis(_levelsParent.Get(), false);
}

void UI_IF_GameTop::RefreshUIColor() {
  if (ZK_SceneManager* scene = ZK_SceneManager::existing()) ApplyUIColor(scene->GetCurUIColor());
}

// Assigning a whole colour also replaces the alpha. During a fade this shows until the next step
// sets the alpha again.
void UI_IF_GameTop::ApplyUIColor(const Color& ui) {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (!scene) return;
  if (_textLevelBegin) _textLevelBegin->color = ui;
  if (_textLevelEnd) _textLevelEnd->color = ui;
  if (scene->CurLevelType() == ELevelType::Normal) {
    if (_textLevelNum) _textLevelNum->color = ui;
  } else if (_textLevelBegin) {
    _textLevelBegin->color = Color::White();
  }
}

}  // namespace tiptoe
