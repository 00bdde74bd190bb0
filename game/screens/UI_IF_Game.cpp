/*
 * Drives the HUD over a level: coins, keys, level number, skill buttons and the dark mask.
 * onUpdate compares the game state with what is on screen, switches the level part on or off and
 * calls Refresh on each entry, then keeps the skill buttons and the mask up to date every frame
 * while playing. Two routines animate on top of that: CountMoney rolls the coin number and FlyItem
 * carries a newly unlocked item to its button. They share the form's routines, so code that stops
 * them all must also tidy up after a flight, which _flying makes known. Colours are applied
 * separately and depend on whether the level is a normal one.
 */
#include "game/screens/UI_IF_Game.h"

#include "game/items/ESkillState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/core/ZK_Game.h"
#include "game/data/ZK_CoreData.h"
#include "game/effects/MC_CoinFlight.h"
#include "game/effects/ZK_Effect.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/progression/ZK_NewbieGuide.h"
#include "game/progression/ZK_RewardSystem.h"
#include "game/core/GameBoot.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_GameTestPanel.h"
#include "game/ui/UIUtils.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_Game, [](auto& t) { t.Field("_GuideCurve", &UI_IF_Game::_GuideCurve); })

using namespace screens;

namespace {
// Plain int copies of the enum values, used for the comparisons below. Nothing here checks them
// against the enums, so a change there has to be repeated in these two lines.
constexpr int kGun = 1, kReducer = 2, kPotion = 3;     // ESkillType
constexpr int kUsable = 1, kCoolDown = 2;              // ESkillState
// The run has just failed and the floor stands frozen under the HUD until the failure card shows.
bool CaughtBeat() {
  ZK_Game* g = ZK_Game::existing();
  return g && g->InCaughtBeat();
}

EGameState State() {
  ZK_Game* g = ZK_Game::existing();
  return g ? g->GameState() : EGameState::None;
}
// Null when there is no skill system yet, so callers test the result before using it.
const ZK_SkillBase* Skill(int type) {
  ZK_SkillSystem* skills = ZK_SkillSystem::existing();
  return skills ? skills->GetSkill(static_cast<ESkillType>(type)) : nullptr;
}
// Reads the curve by linear interpolation between evenly spaced points. With 0.4, 0.9, 1.1, 1 and
// t = 0.5, x is 1.5, so the result lies halfway between 0.9 and 1.1, at 1. An empty curve gives 1,
// which leaves the motion linear.
float Sample(const std::vector<float>& curve, float t) {
  if (curve.empty()) return 1.f;
  if (curve.size() == 1) return curve[0];
  const float x = std::clamp(t, 0.f, 1.f) * static_cast<float>(curve.size() - 1);
  // Held to the last pair: at t = 1 with four points x is 3, and i must stop at 2 for curve[i + 1]
  // to exist.
  const size_t i = std::min(static_cast<size_t>(x), curve.size() - 2);
  return curve[i] + (curve[i + 1] - curve[i]) * (x - static_cast<float>(i));
}
}  // namespace

void UI_IF_Game::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Fixed;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
  GameObject* me = gameObject();
  _textCoin = Get<Text>(me, "TextCion");
  _textLevelNum = Get<Text>(me, "TextLevelNum");
  _gameRoot = Find(me, "GameRoot");
  _KeyParent = Find(me, "KeyParent");
  _SkipRoot = Find(me, "SkipRoot");
  _btnSkip = Find(me, "BtnSkip");
  _RectDarkMask = Find(me, "DarkMask");
  _imgItemIcon = Find(me, "ImgItemIcon");
  _imgCoinBg = Get<Image>(me, "ImgCoinBg");
  _btnBackImage = Get<Image>(me, "BtnBack");
  _ImgBackIcon = Get<Image>(me, "ImgBackIcon");
  if (GameObject* keys = Find(me, "KeyRoot"))
    for (int i = 0; i < keys->transform()->childCount(); ++i)
      _listKey.emplace_back(keys->transform()->GetChild(i)->gameObject());
  // Each row belongs to the entry of types at the same index and lists the button, mask, timer,
  // lock and icon by child name. A child renamed in the template has to be renamed here too.
  const char* names[3][5] = {{"BtnGun", "ImgGunMask", "TextGunTimer", "ImgGunLock", "IconGun"},
                             {"BtnReducer", "ImgReducerMask", "TextReducerTimer", "ImgReducerLock", "IconReducer"},
                             {"BtnPotion", "ImgPotionMask", "TextPotionTimer", "ImgPotionLock", "IconPotion"}};
  const int types[3] = {kGun, kReducer, kPotion};
  for (int i = 0; i < 3; ++i) {
    SkillButton& b = _skills[i];
    b.type = types[i];
    b.button = Get<Button>(me, names[i][0]);
    b.mask = Get<Image>(me, names[i][1]);
    b.timer = Get<Text>(me, names[i][2]);
    b.lock = Find(me, names[i][3]);
    b.icon = Get<Animator>(me, names[i][4]);
    // Copied so that the callback holds the number itself and does not depend on the loop's
    // variables, which are gone by the time of a click.
    const int type = b.type;
    RigisterButtonObjectEvent(names[i][0], [this, type](GameObject*) {
      ZK_SkillSystem* skills = ZK_SkillSystem::instance();
      if (type == kGun) skills->UseSkillGun();
      if (type == kReducer) skills->UseSkillReducer();
      if (type == kPotion) skills->UseSkillPotion();
      // The skill's state may just have changed, so the guide's pulsing hint is worked out again.
      RefreshItemNumberText();
    });
  }
  RigisterButtonObjectEvent("BtnItemList", [this](GameObject*) { SwitchItemList(); });
  RigisterButtonObjectEvent("BtnReSet", [](GameObject*) { ZK_SceneManager::instance()->RefreshLevel(); });
  RigisterButtonObjectEvent("BtnBack", [](GameObject*) { ZK_Game::instance()->SetGameState(EGameState::GameMain); });
  RigisterButtonObjectEvent("BtnSkip", [](GameObject*) { ZK_SceneManager::instance()->CB_Skip(); });
  RigisterButtonObjectEvent("BtnAddGold", [](GameObject*) { ZK_CoreData::instance()->AddMoneyNumber(10000, true); });
  if (auto* panel = Get<UI_GameTestPanel>(me, "TestPanel")) panel->Init(this, GameBoot::Options().devPanel);
  // The level part starts hidden; onUpdate shows it on the first frame it finds the game in play.
  Vis(_gameRoot.Get(), false);
  StopAllRoutines();
  // Seeds the count, so the first delayed refresh rolls from the saved amount and not from zero.
  curMoney = ZK_CoreData::instance()->MoneyNumber();
}

void UI_IF_Game::SetCoinText(int coins) { SetText(_textCoin.Get(), std::to_string(coins) + " "); }

void UI_IF_Game::onUpdate() {
  const EGameState state = State();
  // Tests what is shown, not a change of state, so Refresh runs once each time the level part
  // comes back, including after a pause.
  if (state == EGameState::Playing && !Shown(_gameRoot.Get())) {
    Vis(_gameRoot.Get(), true);
    Refresh();
  } else if (state != EGameState::Playing && Shown(_gameRoot.Get()) && !CaughtBeat()) {
    Vis(_gameRoot.Get(), false);
    // A flight stopped midway never reaches its own last lines, so the flag and the icon are reset
    // here in its place.
    if (_flying) StopRoutine(_flight);
    _flying = false;
    Vis(_imgItemIcon.Get(), false);
  }
  _lastSeenState = state;
  if (state != EGameState::Playing) return;
  for (SkillButton& b : _skills) UpdateSkillButton(b);
  // The mask follows the character every frame; its world position is converted to the mask's
  // anchored position.
  if (Shown(_RectDarkMask.Get()))
    if (ZK_Character* agent = ZK_Character::existing())
      UIUtils::WorldPosToUIAnchoredPosition(agent->transform()->position(),
                                            _RectDarkMask->GetComponent<RectTransform>());
}

// Normal levels allow every skill, and so does a missing scene manager. Plot levels go by the
// package's own switches, and without a package nothing is allowed.
bool UI_IF_Game::SkillAllowed(int type) const {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (!scene || scene->CurLevelType() == ELevelType::Normal) return true;
  const SPlotPackageInfo* package = scene->GetCurPlotLevelInfo();
  if (!package) return false;
  return type == kGun ? package->_useGun : type == kReducer ? package->_useReducer : package->_usePotion;
}

void UI_IF_Game::UpdateSkillButton(SkillButton& b) {
  Button* button = b.button.Get();
  // Buttons of skills not yet unlocked are switched off by RefreshItemBtnActive and need no work.
  if (!button || !button->gameObject()->activeSelf()) return;
  GameObject* mask = b.mask ? b.mask->gameObject() : nullptr;
  // A skill barred by the level shows its lock and hides the cool-down, even if one is running.
  if (!SkillAllowed(b.type)) {
    button->SetInteractable(false);
    Vis(mask, false);
    Vis(b.lock.Get(), true);
    return;
  }
  const ZK_SkillBase* skill = Skill(b.type);
  const int state = skill ? static_cast<int>(skill->SkillState()) : 0;
  Vis(b.lock.Get(), false);
  button->SetInteractable(state == kUsable);
  // Has to come before the mask is updated: a mask still shown while the state is no longer
  // cool-down marks the one frame in which it ended. The next line hides the mask, so the
  // animation plays once.
  if (Shown(mask) && state != kCoolDown && b.icon) b.icon->Play("ItemBtnScaleCD");
  Vis(mask, state == kCoolDown);
  const float left = skill ? skill->CoolDown() : 0.f;
  const float full = skill ? skill->_curParam : 0.f;
  // The cast drops the fraction, so 2.9 s left goes to the formatter as 2.
  SetText(b.timer.Get(), UIUtils::GetSecondString_HMS(static_cast<int>(left)));
  // The mask covers the share of time left: 3 s of 12 fills a quarter. A full time of zero gives
  // an empty mask instead of a division by zero.
  if (b.mask) b.mask->fillAmount = full > 0 ? left / full : 0.f;
}

void UI_IF_Game::Refresh() {
  SetCoinText(ZK_CoreData::instance()->MoneyNumber());
  ZK_Game* game = ZK_Game::existing();
  // Coming back from a pause leaves the set of visible buttons as it was.
  if (!game || game->LastGameState() != EGameState::Pause) RefreshItemBtnActive();
  Invoke("RefreshItemNumberText", 0.02f, [this] { RefreshItemNumberText(); });
  RefreshKey();
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  // The stored index counts from 0, so the first level reads as 1.
  SetText(_textLevelNum.Get(), TxtFmt(16, scene->_archiveInfo._curLevelIndex + 1));
  Vis(_btnSkip.Get(), true);
  Vis(_SkipRoot.Get(), !scene->IsGuideFloor());
  Vis(_KeyParent.Get(), scene->CurLevelType() == ELevelType::Normal);
  Vis(_RectDarkMask.Get(), scene->CurLevelType() == ELevelType::Dark);
  RefreshUIColor();
}

void UI_IF_Game::RefreshItemBtnActive() {
  // A button shows only if its skill exists and is unlocked; without a skill system all three are
  // hidden.
  for (SkillButton& b : _skills)
    if (b.button) b.button->gameObject()->SetActive(Skill(b.type) && Skill(b.type)->_isUnlock);
}

// Writes no number. It turns on the icon's isScale animation for the skill the chapter introduces,
// and only on the guide floor while that skill is ready to use.
void UI_IF_Game::RefreshItemNumberText() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  const int guideType = scene ? scene->GetCurChapterData()._skillType : 0;
  const bool guideFloor = scene && scene->IsGuideFloor();
  for (SkillButton& b : _skills) {
    // Icons that are not active are passed over, so buttons must be switched on before this is
    // called.
    if (!b.icon || !b.icon->gameObject()->activeInHierarchy()) continue;
    const bool usable = Skill(b.type) && Skill(b.type)->SkillState() == ESkillState::Usable;
    b.icon->SetBool("isScale", usable && guideType == b.type && guideFloor);
  }
}

void UI_IF_Game::RefreshKey() {
  const int keys = ZK_CoreData::instance()->CardNumber();
  // Two keys light the first two marks; more keys than marks simply light the whole row.
  for (size_t i = 0; i < _listKey.size(); ++i) Vis(_listKey[i].Get(), static_cast<int>(i) < keys);
}

// With isDelay the number rolls to the new amount; without it the amount is set at once, and
// running routines are stopped so that an older count cannot write over it.
void UI_IF_Game::RefreshMoneyNum(bool isDelay) {
  const int coins = ZK_CoreData::instance()->MoneyNumber();
  if (isDelay) {
    if (curMoney == coins) return;
    // Gains wait 0.2 s before rolling, while spending starts straight away.
    StartRoutine(CountMoney(curMoney, coins, coins > curMoney ? 0.2f : 0.f, 0.6f));
    // Moved to the target at once, not when the roll ends, so a further call compares with the
    // latest amount and starts its roll from there.
    curMoney = coins;
    return;
  }
  // Stopping every routine also stops an unlocked item's flight (a coin picked
  // up right after the guide); the buttons it would have shown on landing
  // must appear all the same, or the new skill stays out of reach this level.
  const bool flightCut = _flying;
  StopAllRoutines();
  _flying = false;
  Vis(_imgItemIcon.Get(), false);
  if (flightCut) {
    RefreshItemBtnActive();
    RefreshItemNumberText();
  }
  if (_textCoin) _textCoin->fontSize = minfontSize;
  curMoney = coins;
  SetCoinText(coins);
}

Routine UI_IF_Game::CountMoney(int from, int to, float wait, float duration) {
  if (wait > 0) co_await WaitSeconds{wait};
  if (_textCoin) _textCoin->fontSize = maxfontSize;
  // The last count stays up one frame before the font shrinks back. (A break
  // out of this loop between two suspensions crashes clang 14's coroutine
  // splitting, so the loop ends on its condition.)
  float d = 0;
  bool counted = false;
  while (!counted) {
    // Capped at the duration, so the last step has k = 1 and lands on the exact target. Going from
    // 100 to 200 over 0.6 s, the text reads 150 after 0.3 s.
    d = std::min(d + Time::deltaTime(), duration);
    const float k = duration > 0 ? d / duration : 1.f;
    SetCoinText(static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * k));
    counted = d >= duration;
    co_await WaitNextFrame{};
  }
  if (_textCoin) _textCoin->fontSize = minfontSize;
}

void UI_IF_Game::GuideUnlockItem(int type) {
  if (_flying) StopRoutine(_flight);
  // Raised before the start, so a flight that ends at once for want of an icon can lower it and
  // leave it down.
  _flying = true;
  _flight = StartRoutine(FlyItem(type));
}

Routine UI_IF_Game::FlyItem(int type) {
  GameObject* icon = _imgItemIcon.Get();
  if (!icon) {
    _flying = false;
    co_return;
  }
  Vec3 target{0};
  ZK_RewardSystem* rewards = ZK_RewardSystem::existing();
  const char* iconName = type == kGun ? "IconGun" : type == kReducer ? "IconReducer" : type == kPotion ? "IconPotion" : nullptr;
  if (iconName) {
    if (auto* img = icon->GetComponent<Image>(); img && rewards)
      img->SetTexture(type == kGun ? rewards->_iconGun : type == kReducer ? rewards->_iconReducer : rewards->_iconPotion);
    if (GameObject* to = Find(gameObject(), iconName)) target = to->transform()->position();
  }
  auto* rt = icon->GetComponent<RectTransform>();
  const Vec3 startWorld = ZK_NewbieGuide::existing() ? ZK_NewbieGuide::existing()->_guideItemStartPos : Vec3{0};
  Vec3 start{0};
  if (rt) {
    // Placing the icon at the start point and reading its local position back turns the world
    // position into the parent's space.
    UIUtils::WorldPosToUIAnchoredPosition(startWorld, rt);
    start = icon->transform()->localPosition();
  }
  Transform* parent = icon->transform()->parent();
  // The target goes into the same local space as the start, since the two are blended below.
  const Vec3 end = parent ? parent->InverseTransformPoint(target) : target;
  icon->transform()->SetLocalPosition(start);
  icon->SetActive(true);
  co_await WaitSeconds{0.5f};
  for (float t = 0; t < 1.f; t += Time::deltaTime()) {
    // The curve scales the progress instead of replacing it. With the default points, t = 1/3
    // gives 0.3 and t = 2/3 gives about 0.73, so the icon starts slowly and catches up by the end.
    const float k = t * Sample(_GuideCurve, t);
    icon->transform()->SetLocalPosition(start + (end - start) * k);
    co_await WaitNextFrame{};
  }
  co_await WaitSeconds{0.1f};
  icon->SetActive(false);
  // Lowered before the buttons appear: the flight has landed, and a later RefreshMoneyNum must not
  // treat it as cut short.
  _flying = false;
  // The button goes on first, because the call after it skips inactive icons and would miss the
  // new skill's hint.
  RefreshItemBtnActive();
  RefreshItemNumberText();
}

void UI_IF_Game::PlayCoinEffect(Vec3) {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (!scene) return;
  ZK_Effect* effect = Zk_EffectManager::instance()->PlayEffect(scene->_moneyEffect, nullptr, Vec3{0});
  // If the effect has no flight component or the HUD has no coin, the effect plays without being
  // aimed.
  auto* flight = effect ? effect->GetComponent<MC_CoinFlight>() : nullptr;
  auto* coin = Get<RectTransform>(gameObject(), "imgCoin");
  if (!flight || !coin) return;
  // From the middle of the screen, where the payout is shown, into the counter's coin.
  Vec2 corners[4];
  coin->GetScreenCorners(corners);
  flight->Fly(Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) * 0.5f,
              (corners[0] + corners[2]) * 0.5f);
}

// Removes only the plate behind the coins; the number stays, in white. ShowCoinBG restores the
// plate alone, so on a plot level the text keeps this white until ApplyUIColor runs.
void UI_IF_Game::HideCoinBG() {
  if (_imgCoinBg) _imgCoinBg->SetEnabled(false);
  if (_textCoin) _textCoin->color = Color::White();
}
void UI_IF_Game::ShowCoinBG() {
  if (_imgCoinBg) _imgCoinBg->SetEnabled(true);
}
void UI_IF_Game::SetCoinBGBule() {
  if (_imgCoinBg) _imgCoinBg->color = Color(74 / 255.f, 117 / 255.f, 231 / 255.f, 1.f);
}
void UI_IF_Game::SetCoinBG() {
  if (_imgCoinBg)
    if (ZK_SceneManager* scene = ZK_SceneManager::existing()) _imgCoinBg->color = scene->GetCurUIColor();
}

void UI_IF_Game::RefreshUIColor() {
  if (ZK_SceneManager* scene = ZK_SceneManager::existing()) ApplyUIColor(scene->GetCurUIColor());
}

// The given colour counts on normal levels only, where plate, level text and back button take it
// and the coin text and back icon are white. Other levels swap the roles: white plates under a
// fixed dark ink, so the text stays readable.
void UI_IF_Game::ApplyUIColor(const Color& ui) {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (!scene) return;
  const Color plotInk(59 / 255.f, 35 / 255.f, 149 / 255.f, 1.f);
  const bool normal = scene->CurLevelType() == ELevelType::Normal;
  if (_imgCoinBg) _imgCoinBg->color = normal ? ui : Color::White();
  if (_textLevelNum) _textLevelNum->color = normal ? ui : Color::White();
  if (_btnBackImage) _btnBackImage->color = normal ? ui : Color::White();
  if (_textCoin) _textCoin->color = normal ? Color::White() : plotInk;
  if (_ImgBackIcon) _ImgBackIcon->color = normal ? Color::White() : plotInk;
}

}  // namespace tiptoe
