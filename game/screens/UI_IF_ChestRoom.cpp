#include "game/screens/UI_IF_ChestRoom.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/DataModule/GameDataTable.h"
#include "game/core/ZK_Game.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_NewbieGuide.h"
#include "game/progression/ZK_RewardSystem.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/services/ZK_AD_Logic.h"
#include "game/core/ZK_Tools.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_GameRevive, nullptr)
TIPTOE_REGISTER_COMPONENT(UI_IF_Settlement, nullptr)
TIPTOE_REGISTER_COMPONENT(UI_IF_SettlementSucceed, nullptr)
TIPTOE_REGISTER_COMPONENT(UI_Item_Chest, nullptr)
TIPTOE_REGISTER_COMPONENT(UI_IF_ChestRoom, nullptr)
TIPTOE_REGISTER_COMPONENT(UI_IF_Setting, nullptr)
TIPTOE_REGISTER_COMPONENT(UI_IF_Guide, nullptr)
TIPTOE_REGISTER_COMPONENT(UI_IF_Tips, nullptr)
TIPTOE_REGISTER_COMPONENT(UI_IF_RateUs, nullptr)
TIPTOE_REGISTER_COMPONENT(UI_IF_OffLine, nullptr)

using namespace screens;

namespace {
void SetType(UIType& t, UIFormType kind, UIFormLucenyType mask) {
  t.UIForms_Type = kind;
  t.UIForms_ShowMode = UIFormShowMode::Normal;
  t.UIForm_LucencyType = mask;
}
UI_Diplomats* UI() { return UI_Diplomats::instance(); }
int Multiple() { return ZK_CoreData::_globalData.SettlementMultiple; }
std::string General(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

// ---------------------------------------------------------------- revive
void UI_IF_GameRevive::Init() {
  SetType(_CurrentUIType, UIFormType::Normal, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("BtnRevive", [this](GameObject*) {
    ZK_Game::instance()->CharacterReviveSucceed();
    CloseUIForm("GameRevive");
  });
  RigisterButtonObjectEvent("BtnSkip", [](GameObject*) { ZK_SceneManager::instance()->CB_Skip(); });
}

void UI_IF_GameRevive::RefreshLanguage() {
  GameObject* me = gameObject();
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  if (!scene) return;
  if (scene->CurLevelType() != ELevelType::Normal)
    SetText(Get<Text>(me, "TextLevel"), TxtFmt(59, scene->PlotProgress(scene->CurLevelType())._curLevelIndex + 1));
  else
    SetText(Get<Text>(me, "TextLevel"), TxtFmt(16, scene->_archiveInfo._curLevelIndex + 1));
  if (ZK_Game* game = ZK_Game::existing()) SetText(Get<Text>(me, "Caught"), Txt(DeathCauseTextID(game->DeathCause())));
}

void UI_IF_GameRevive::Refresh() {
  GameObject* me = gameObject();
  Vis(Find(me, "BtnSkip"), true);
  RefreshLanguage();
  if (auto* icon = Get<Image>(me, "ImgSkinIcon"))
    if (ZK_SkinSystem* skins = ZK_SkinSystem::existing(); skins && skins->_curSkinInfo) icon->SetTexture(skins->_curSkinInfo->_icon);
  StopAllRoutines();
  Vis(Find(me, "root"), false);
  Vis(Find(me, "BGroot"), false);
  // The card waits out the caught moment (the frozen floor, the guard's alarm).
  Invoke("Reveal", ZK_Game::kCaughtBeat, [this] {
    if (!IsShow()) return;
    Vis(Find(gameObject(), "root"), true);
    Vis(Find(gameObject(), "BGroot"), true);
    UI()->HideCoinBG();
  });
}

void UI_IF_GameRevive::OnHide() {
  UI()->ShowCoinBG();
  StopAllRoutines();
  CancelInvoke();
}

// ---------------------------------------------------------------- failure
void UI_IF_Settlement::Init() {
  SetType(_CurrentUIType, UIFormType::Normal, UIFormLucenyType::Lucency);
  RigisterButtonObjectEvent("BtnClose", [](GameObject*) { ZK_Game::instance()->SetGameState(EGameState::GameMain); });
}

void UI_IF_Settlement::RefreshLanguage() {
  if (ZK_SceneManager* scene = ZK_SceneManager::existing())
    SetText(Get<Text>(gameObject(), "TextLevel"), TxtFmt(16, scene->_archiveInfo._curLevelIndex + 1));
}

void UI_IF_Settlement::Refresh() {
  RefreshLanguage();
  Ref<Image> bg = Get<Image>(gameObject(), "BG");
  Ref<GameObject> root = Find(gameObject(), "root");
  if (bg) bg->color = Color(1, 1, 1, 0);
  Vis(root.Get(), false);
  fadeTimer = 0;
  Ref<UI_IF_Settlement> self = this;
  // Runs on the persistent game object so a form switch cannot cut it short.
  auto fade = [](Ref<UI_IF_Settlement> self, Ref<Image> bg, Ref<GameObject> root) -> Routine {
    co_await WaitSeconds{1.f};
    if (root) root->SetActive(true);
    while (self && self->fadeTimer < fadeTime) {
      if (bg) bg->color = Color(1, 1, 1, 0.7f * self->fadeTimer / fadeTime);
      self->fadeTimer += Time::deltaTime();
      co_await WaitNextFrame{};
    }
  };
  if (ZK_Game* game = ZK_Game::existing())
    game->StartRoutine(fade(self, bg, root));
  else
    StartRoutine(fade(self, bg, root));
}

// ---------------------------------------------------------------- success
void UI_IF_SettlementSucceed::Init() {
  SetType(_CurrentUIType, UIFormType::Normal, UIFormLucenyType::Lucency);
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { ClickClose(); });
  RigisterButtonObjectEvent("BtnMultAD", [](GameObject*) {
    ZK_AD_Logic::instance()->AD_MoreCoin(ZK_SceneManager::instance()->CurrLevelMoneyNumber());
  });
  _sliderProgress = Get<Slider>(gameObject(), "SliderProgress");
  _animProgress = Get<Animator>(gameObject(), "SliderProgress");
  _animAD = Get<Animator>(gameObject(), "BtnMultAD");
  SetText(Get<Text>(gameObject(), "TextMult"), "x" + std::to_string(Multiple()));
}

void UI_IF_SettlementSucceed::SetProgressText(float value, bool general) {
  SetText(Get<Text>(gameObject(), "TextProgress"),
          (general ? General(value * 100.f) : std::to_string(static_cast<int>(value * 100.f))) + "%");
}

void UI_IF_SettlementSucceed::RefreshLanguage() {
  // The level just won: the index has already moved on.
  if (ZK_SceneManager* scene = ZK_SceneManager::existing())
    SetText(Get<Text>(gameObject(), "TextLevel"), TxtFmt(16, scene->_archiveInfo._curLevelIndex));
}

void UI_IF_SettlementSucceed::Refresh() {
  GameObject* me = gameObject();
  UI()->HideCoinBG();
  ZK_SceneManager* scene = ZK_SceneManager::instance();
  SetText(Get<Text>(me, "TextCoin"), "+" + std::to_string(scene->CurrLevelMoneyNumber()));
  RefreshLanguage();
  ZK_SkinSystem* skins = ZK_SkinSystem::instance();
  const bool allUnlocked = skins->SkinDropIsAllUnlock();
  Vis(Find(me, "SliderProgress"), !allUnlocked);
  Vis(Find(me, "TextLucky"), !allUnlocked);
  if (!allUnlocked) {
    if (_sliderProgress) _sliderProgress->SetValue(skins->GetSkinProgress());
    SetProgressText(skins->GetSkinProgress(), true);
  }
  Vis(Find(me, "BtnMultAD"), true);
  Vis(Find(me, "BtnRoot"), false);
  timer = 0;
  Invoke("Progress", 0.02f, [this] { StartRoutine(Progress()); });
}

Routine UI_IF_SettlementSucceed::Progress() {
  co_await WaitSeconds{1.f};
  ZK_SkinSystem* skins = ZK_SkinSystem::instance();
  skins->AddSkinProgress();
  const float target = skins->GetSkinProgress();
  const float start = _sliderProgress ? _sliderProgress->value() : 0.f;
  bool filled = false;
  if (!skins->SkinDropIsAllUnlock()) {
    for (float e = 0; e < 0.6f; e += Time::deltaTime()) {
      const float v = start + (target - start) * (e / 0.6f);
      if (_sliderProgress) _sliderProgress->SetValue(v);
      SetProgressText(v, false);
      co_await WaitNextFrame{};
    }
    if (_sliderProgress) _sliderProgress->SetValue(target);
    SetProgressText(target, false);
    if (target >= 1.f) {
      filled = true;
      SSkinInfo* drawn = skins->GetDropSkinInfo();
      if (_animProgress) _animProgress->Play("ProgressFull");
      co_await WaitSeconds{1.3f};
      CloseUIForm("SettlementSucceed");
      const int unlock = drawn ? static_cast<int>(drawn->_unlockType) : 0;
      if (unlock == 2 || unlock == 3)
        UI()->ShowUI("GetDiscountSkin");
      else if (unlock == 4)
        UI()->ShowUI("GetSpecialSkin");
      else
        ZK_Game::instance()->CheckChestRoom();
      skins->ResetSkinProgress();
      co_return;
    }
  }
  Vis(Find(gameObject(), "BtnRoot"), true);
  const bool hasAD = filled ? ZK_AD_Logic::instance()->IsAvailableAD("MoreCoin") : ZK_Tools::IsAD_Douyin("MoreCoin");
  if (_animAD) _animAD->SetBool("hasAD", hasAD);
}

void UI_IF_SettlementSucceed::onUpdate() {
  timer += Time::deltaTime();
  if (timer <= 1.f) return;
  timer = 0;
  if (_animAD && !_animAD->GetBool("hasAD")) _animAD->SetBool("hasAD", ZK_AD_Logic::instance()->IsAvailableAD("MoreCoin"));
}

void UI_IF_SettlementSucceed::OnHide() {
  UI()->ShowCoinBG();
  StopAllRoutines();
  CancelInvoke();
}

void UI_IF_SettlementSucceed::CB_CloseSettlementSucceed() {
  GameObject* btn = Find(gameObject(), "BtnMultAD");
  UI()->PlayCoinEffect(btn ? btn->transform()->position() : Vec3{0});
  Vis(btn, false);
  SetText(Get<Text>(gameObject(), "TextCoin"),
          "+" + std::to_string(ZK_SceneManager::instance()->CurrLevelMoneyNumber() * Multiple()));
}

void UI_IF_SettlementSucceed::ClickClose() { ZK_Game::instance()->CheckChestRoom(); }

// ---------------------------------------------------------------- chest room
void UI_Item_Chest::Init(int index, UI_IF_ChestRoom* room) {
  _index = index;
  _room = room;
  if (auto* listener = EventTriggerListener::Get(gameObject())) listener->onClick += ([this](GameObject*) { ClickChest(); });
}

void UI_Item_Chest::RemoveEffect() { Vis(Find(gameObject(), "FX"), false); }

void UI_Item_Chest::ResetChest() {
  Vis(Find(gameObject(), "BtnBox"), true);
  Vis(Find(gameObject(), "GiftBG"), false);
  Vis(Find(gameObject(), "BestGiftBG"), false);
  RemoveEffect();
  isOpen = false;
  Invoke("Idle", 0.02f, [this] {
    if (auto* a = GetComponent<Animator>()) a->Play("ItemChest_Idle");
  });
}

void UI_Item_Chest::ClickChest() {
  if (isOpen || !_room || ZK_CoreData::instance()->CardNumber() <= 0) return;
  isOpen = true;
  for (const Ref<UI_Item_Chest>& other : _room->chests())
    if (other && other.Get() != this && !other->isOpen)
      if (auto* a = other->GetComponent<Animator>()) a->Play("ItemChest_OpenOther", -1, 0.f);
  const SRewardItemInfo* reward = ZK_RewardSystem::instance()->OpenOneChest();
  UI_Diplomats::instance()->CB_KeyNumberChanged();
  Vis(Find(gameObject(), "BtnBox"), false);
  if (reward) {
    const bool skin = reward->_rewardData._rewardType == ERewardType::Skin;
    GameObject* bg = Find(gameObject(), skin ? "BestGiftBG" : "GiftBG");
    Vis(bg, true);
    // A reward without a picture keeps the layout's coin rather than drawing a blank plate.
    if (auto* gift = Get<Image>(bg, "ImgGift"); gift && reward->_rewardData._rewardSprite)
      gift->SetTexture(reward->_rewardData._rewardSprite);
    SetText(Get<Text>(bg, "TextItemNum"), skin ? "" : std::to_string(reward->_rewardData._rewardValue));
  }
  // Every opened chest glows; the beams are kept for a skin.
  GameObject* fx = Find(gameObject(), "FX");
  Vis(fx, true);
  Vis(Find(fx, "Rays"), reward && reward->_rewardData._rewardType == ERewardType::Skin);
  if (auto* a = GetComponent<Animator>()) a->Play("ItemChest_Open");
  if (_room->OpenedCount() >= 9) _room->StarOn(this);
}

void UI_IF_ChestRoom::Init() {
  SetType(_CurrentUIType, UIFormType::Normal, UIFormLucenyType::Lucency);
  // The main music comes back when the room hides, whichever way it closes.
  auto back = [](GameObject*) { ZK_Game::instance()->GameContinue(); };
  RigisterButtonObjectEvent("BtnClose", back);
  RigisterButtonObjectEvent("BtnNoThanks", back);
  RigisterButtonObjectEvent("BtnAddKey", [this](GameObject*) {
    ZK_AD_Logic* ads = ZK_AD_Logic::instance();
    if (ads->IsAvailableAD("AddCard"))
      ads->AD_AddCard();
    else if (auto* a = Get<Animator>(gameObject(), "BtnAddKey"))
      a->SetBool("hasAD", false);
  });
  if (GameObject* root = Find(gameObject(), "BoxRoot"))
    for (int i = 0; i < root->transform()->childCount(); ++i)
      if (auto* cell = root->transform()->GetChild(i)->gameObject()->GetComponent<UI_Item_Chest>()) {
        cell->Init(static_cast<int>(_chests.size()), this);
        _chests.emplace_back(cell);
      }
}

void UI_IF_ChestRoom::FitChests() {
  // Three rows of 260-unit chests 300 apart, and a little air.
  constexpr float kGridHeight = 880;
  auto* box = Get<RectTransform>(gameObject(), "BoxRoot");
  if (!box) return;
  const float room = box->rect().height;
  const float s = room > 0 ? std::min(1.f, room / kGridHeight) : 1.f;
  box->transform()->SetLocalScale(Vec3(s, s, 1));
}

void UI_IF_ChestRoom::Refresh() {
  FitChests();
  // The room's tune takes the music's place (one music object, under the
  // music switch); started as an effect it would loop on after the room and
  // pile up one more copy per visit.
  ZK_Game::instance()->PlayAudio(EAudioType::OpenGift, true);
  Vis(Find(gameObject(), "EffectStar"), false);
  UI()->HideCoinBG();
  ZK_RewardSystem* rewards = ZK_RewardSystem::instance();
  rewards->InitNewRewardList();
  if (const SRewardItemInfo* best = rewards->_bestReward) {
    const SRewardData& data = best->_rewardData;
    const bool shown = data._rewardType == ERewardType::Gold || data._rewardType == ERewardType::Skin;
    if (auto* img = Get<Image>(gameObject(), "ImgBestIcon"); img && shown && data._rewardSprite)
      img->SetTexture(data._rewardSprite);
  }
  for (const Ref<UI_Item_Chest>& c : _chests)
    if (c) c->ResetChest();
  Invoke("KeyUpdate", 0.02f, [this] {
    CB_KeyNumberChanged();
    RefreshADButton();
  });
}

int UI_IF_ChestRoom::OpenedCount() const {
  return static_cast<int>(std::count_if(_chests.begin(), _chests.end(), [](const Ref<UI_Item_Chest>& c) { return c && c->isOpen; }));
}

void UI_IF_ChestRoom::StarOn(UI_Item_Chest* cell) {
  GameObject* star = Find(gameObject(), "EffectStar");
  if (!star) return;
  star->SetActive(true);
  // UI objects are placed by their anchored position: move the star by the
  // on-screen distance between the two centres, in canvas units.
  auto* from = star->GetComponent<RectTransform>();
  auto* to = cell->GetComponent<RectTransform>();
  Canvas* canvas = Canvas::RootOf(*gameObject());
  if (!from || !to || !canvas) return;
  Vec2 a[4], b[4];
  from->GetScreenCorners(a);
  to->GetScreenCorners(b);
  from->anchoredPosition += ((b[0] + b[2]) - (a[0] + a[2])) * 0.5f / canvas->scaleFactor();
}

void UI_IF_ChestRoom::CB_KeyNumberChanged() {
  GameObject* me = gameObject();
  const int keys = ZK_CoreData::instance()->CardNumber();
  if (GameObject* keyRoot = Find(me, "KeyRoot"))
    for (int i = 0; i < keyRoot->transform()->childCount(); ++i)
      if (auto* a = keyRoot->transform()->GetChild(i)->gameObject()->GetComponent<Animator>())
        a->Play(i < keys ? "IDCardShow" : "IDCardHide");
  if (OpenedCount() < 9) {
    if (keys <= 0) {
      Invoke("Offer", 0.3f, [this] {
        Vis(Find(gameObject(), "ImgKeyBG"), false);
        Vis(Find(gameObject(), "BtnAddKey"), true);
        Vis(Find(gameObject(), "BtnNoThanks"), true);
        Vis(Find(gameObject(), "BtnClose"), false);
        RefreshADButton();
      });
    } else {
      CancelInvoke("Offer");
      Vis(Find(me, "ImgKeyBG"), true);
      Vis(Find(me, "BtnAddKey"), false);
      Vis(Find(me, "BtnNoThanks"), false);
      Vis(Find(me, "BtnClose"), false);
    }
  } else {
    Vis(Find(me, "ImgKeyBG"), false);
    Vis(Find(me, "BtnAddKey"), false);
    Vis(Find(me, "BtnNoThanks"), false);
    Vis(Find(me, "BtnClose"), true);
  }
}

void UI_IF_ChestRoom::RefreshADButton() {
  if (auto* a = Get<Animator>(gameObject(), "BtnAddKey")) a->SetBool("hasAD", ZK_Tools::IsAD_Douyin("AddCard"));
}

void UI_IF_ChestRoom::onUpdate() {
  _timer += Time::deltaTime();
  if (_timer < 1.f) return;
  _timer = 0;
  GameObject* btn = Find(gameObject(), "BtnAddKey");
  if (auto* a = btn && btn->activeInHierarchy() ? btn->GetComponent<Animator>() : nullptr; a && !a->GetBool("hasAD"))
    a->SetBool("hasAD", ZK_AD_Logic::instance()->IsAvailableAD("AddCard"));
}

void UI_IF_ChestRoom::OnHide() {
  UI()->ShowCoinBG();
  ZK_Game::instance()->PlayAudio(EAudioType::BGM, true);
  for (const Ref<UI_Item_Chest>& c : _chests)
    if (c) c->RemoveEffect();
  StopAllRoutines();
  CancelInvoke();
}

// ---------------------------------------------------------------- settings
void UI_IF_Setting::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { CloseUIForm("Setting"); });
  RigisterButtonObjectEvent("BtnPrivacyPolicy", [](GameObject*) { ZK_AD_Logic::instance()->Open_GDPR(); });
  RigisterButtonObjectEvent("BtnLanguage", [this](GameObject*) { OpenUIForm("SelectLanguage"); });
  Vis(Find(gameObject(), "BtnRestore"), false);
  auto bind = [this](const char* name, void (ZK_CoreData::*set)(bool)) {
    GameObject* go = Find(gameObject(), name);
    auto* toggle = go ? go->GetComponent<Toggle>() : nullptr;
    if (!toggle) return;
    Ref<Animator> anim = go->GetComponent<Animator>();
    toggle->onValueChanged.AddListener([set, anim](bool v) {
      (ZK_CoreData::instance()->*set)(v);
      if (anim) anim->CrossFade(v ? "ToggleSet_TrunOn" : "ToggleSet_TrunOff", 0.1f);
    });
  };
  bind("ToggleSound", &ZK_CoreData::SetBGMAudioOn);
  bind("ToggleVibration", &ZK_CoreData::SetIsVibrate);
  RaiseCanvas(this);
}

void UI_IF_Setting::Refresh() {
  ZK_CoreData* data = ZK_CoreData::instance();
  const std::pair<const char*, bool> rows[] = {{"ToggleSound", data->BGMAudioOn()}, {"ToggleVibration", data->IsVibrate()}};
  for (const auto& [name, on] : rows)
    if (auto* toggle = Get<Toggle>(gameObject(), name)) toggle->SetIsOn(on);
}

void UI_IF_Setting::Display() {
  BaseUIForm::Display();
  // The form is refreshed before it is switched on, and switching on starts
  // the toggles' animators over in their "on" look: a switch stored off would
  // show on. Their looks are set once the pop-up is on.
  ShowToggleStates();
}

void UI_IF_Setting::ShowToggleStates() {
  for (const char* name : {"ToggleSound", "ToggleVibration"}) {
    GameObject* go = Find(gameObject(), name);
    auto* toggle = go ? go->GetComponent<Toggle>() : nullptr;
    if (auto* anim = toggle ? go->GetComponent<Animator>() : nullptr) anim->Play(toggle->isOn() ? "ToggleSet_On" : "ToggleSet_Off");
  }
}

// ---------------------------------------------------------------- guide
void UI_IF_Guide::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("btnOK", [this](GameObject*) {
    ZK_NewbieGuide::instance()->ConfirmGuide(type);
    CloseUIForm("Guide");
  });
  RaiseCanvas(this);
}

void UI_IF_Guide::Refresh() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  type = scene ? scene->GetCurChapterData()._skillType : 0;
  const DataModule::TableSkillData* row = nullptr;
  if (const auto* table = DataModule::TableSkillData::loadAllData())
    for (const auto& r : table->Rows())
      if (r.SkillType == type) row = &r;
  if (!row) return;
  SetText(Get<Text>(gameObject(), "textTittle"), Txt(row->SkillName));
  SetText(Get<Text>(gameObject(), "textTip"), Txt(row->Describe1));
  // The table names the icon file; the sprite lives with the other skill icons.
  if (auto* icon = Get<Image>(gameObject(), "imgIcon")) icon->SetSprite("Image/Icon/Skill/" + row->SkillIcon);
}

// ---------------------------------------------------------------- small pop-ups
void UI_IF_Tips::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) { CloseUIForm("Tips"); });
  RigisterButtonObjectEvent("BtnOK", [this](GameObject*) { CloseUIForm("Tips"); });
}

void UI_IF_Tips::InitData(const std::any& data) {
  const auto* list = std::any_cast<std::vector<std::any>>(&data);
  if (!list || list->size() < 2) return;
  auto str = [](const std::any& a) {
    if (const auto* s = std::any_cast<std::string>(&a)) return *s;
    return std::string();
  };
  SetText(Get<Text>(gameObject(), "TextTittle"), str((*list)[0]));
  SetText(Get<Text>(gameObject(), "TextTips"), str((*list)[1]));
}

void UI_IF_RateUs::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("btn_sure", [this](GameObject*) {
    ZK_CoreData::instance()->RefreshRateUsIndex(-1);
    ZK_AD_Logic::instance()->Open_Evaluate();
    CloseUIForm("RateUs");
  });
  RigisterButtonObjectEvent("btn_Later", [this](GameObject*) { CloseUIForm("RateUs"); });
}

void UI_IF_OffLine::Init() {
  SetType(_CurrentUIType, UIFormType::PopUp, UIFormLucenyType::ImPenetrable);
  RigisterButtonObjectEvent("BtnOK", [this](GameObject*) { CloseUIForm("OffLine"); });
}

}  // namespace tiptoe
