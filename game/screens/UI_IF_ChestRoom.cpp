/*
 * Runs a room of chests that are opened with keys. Each showing starts a fresh reward list, resets
 * the chest cells, swaps the music and takes the coin plate away; OnHide gives the music and the
 * plate back. In between, CB_KeyNumberChanged decides what the player may do next from two counts,
 * the keys held and the chests open, so it has to run after either changes. The ad button has its
 * own light, set by RefreshADButton and then polled by onUpdate while the button is visible.
 */
#include "game/screens/UI_IF_ChestRoom.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ZK_Game.h"
#include "game/core/ZK_Tools.h"
#include "game/data/ZK_CoreData.h"
#include "game/progression/ZK_RewardSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_Item_Chest.h"
#include "game/services/ZK_AD_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_ChestRoom, nullptr)

using namespace screens;

namespace {
UI_Diplomats* UI() { return UI_Diplomats::instance(); }
}  // namespace

void UI_IF_ChestRoom::Init() {
  SetType(_CurrentUIType, UIFormType::Normal, UIFormLucenyType::Lucency);
  // The main music comes back when the room hides, whichever way it closes.
  auto back = [](GameObject*) { ZK_Game::instance()->GameContinue(); };
  RigisterButtonObjectEvent("BtnClose", back);
  RigisterButtonObjectEvent("BtnNoThanks", back);
  RigisterButtonObjectEvent("BtnAddKey", [this](GameObject*) {
    ZK_AD_Logic* ads = ZK_AD_Logic::instance();
    // Availability is asked again at the click, since the light may be out of date. onUpdate never
    // puts a lit button out, so a click that finds no ad does it here.
    if (ads->IsAvailableAD("AddCard"))
      ads->AD_AddCard();
    else if (auto* a = Get<Animator>(gameObject(), "BtnAddKey"))
      a->SetBool("hasAD", false);
  });
  if (GameObject* root = Find(gameObject(), "BoxRoot"))
    for (int i = 0; i < root->transform()->childCount(); ++i)
      if (auto* cell = root->transform()->GetChild(i)->gameObject()->GetComponent<UI_Item_Chest>()) {
        // The index is the list size before the append, so cells are numbered 0, 1, 2 in child
        // order and children without a chest component take no number.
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
  // Only ever shrinks: a height of 660 gives a scale of 0.75, while 1000 stays at 1. A height of
  // zero also gives 1, so the grid does not vanish.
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
  // The list is set up anew before _bestReward is read; the other way round the icon would come
  // from the reward left by an earlier visit.
  rewards->InitNewRewardList();
  if (const SRewardItemInfo* best = rewards->_bestReward) {
    const SRewardData& data = best->_rewardData;
    // Any other kind of reward leaves the picture as it was.
    const bool shown = data._rewardType == ERewardType::Gold || data._rewardType == ERewardType::Skin;
    if (auto* img = Get<Image>(gameObject(), "ImgBestIcon"); img && shown && data._rewardSprite)
      img->SetTexture(data._rewardSprite);
  }
  for (const Ref<UI_Item_Chest>& c : _chests)
    if (c) c->ResetChest();
  // Runs 0.02 s after the showing, not within it. OnHide cancels it if the room closes sooner.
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
  // Corners 0 and 2 lie opposite each other, so half their sum is a centre. With a scale factor of
  // 1.5, centres 300 pixels apart move the star by 200 canvas units.
  from->anchoredPosition += ((b[0] + b[2]) - (a[0] + a[2])) * 0.5f / canvas->scaleFactor();
}

void UI_IF_ChestRoom::CB_KeyNumberChanged() {
  GameObject* me = gameObject();
  const int keys = ZK_CoreData::instance()->CardNumber();
  if (GameObject* keyRoot = Find(me, "KeyRoot"))
    for (int i = 0; i < keyRoot->transform()->childCount(); ++i)
      if (auto* a = keyRoot->transform()->GetChild(i)->gameObject()->GetComponent<Animator>())
        a->Play(i < keys ? "IDCardShow" : "IDCardHide");
  // Nine stands for the full grid and must match the number of cells under BoxRoot, or the closing
  // branch below is reached at the wrong time.
  if (OpenedCount() < 9) {
    if (keys <= 0) {
      // Out of keys with chests still shut: after a short wait the key row gives way to the ad
      // button and the way out without it.
      Invoke("Offer", 0.3f, [this] {
        Vis(Find(gameObject(), "ImgKeyBG"), false);
        Vis(Find(gameObject(), "BtnAddKey"), true);
        Vis(Find(gameObject(), "BtnNoThanks"), true);
        Vis(Find(gameObject(), "BtnClose"), false);
        RefreshADButton();
      });
    } else {
      // A key gained during the 0.3 s wait withdraws the pending offer, which would otherwise hide
      // the key row from a player who has a key again.
      CancelInvoke("Offer");
      Vis(Find(me, "ImgKeyBG"), true);
      Vis(Find(me, "BtnAddKey"), false);
      Vis(Find(me, "BtnNoThanks"), false);
      // While keys are left neither way out is shown, so they have to be spent first.
      Vis(Find(me, "BtnClose"), false);
    }
  } else {
    Vis(Find(me, "ImgKeyBG"), false);
    Vis(Find(me, "BtnAddKey"), false);
    Vis(Find(me, "BtnNoThanks"), false);
    Vis(Find(me, "BtnClose"), true);
  }
}

// Sets the light both on and off, unlike the poll in onUpdate, which only looks for a reason to
// turn it on.
void UI_IF_ChestRoom::RefreshADButton() {
  if (auto* a = Get<Animator>(gameObject(), "BtnAddKey")) a->SetBool("hasAD", ZK_Tools::IsAD_Douyin("AddCard"));
}

void UI_IF_ChestRoom::onUpdate() {
  _timer += Time::deltaTime();
  if (_timer < 1.f) return;
  _timer = 0;
  GameObject* btn = Find(gameObject(), "BtnAddKey");
  // A hidden or already lit button asks for nothing, which keeps the ad query to once a second at
  // most.
  if (auto* a = btn && btn->activeInHierarchy() ? btn->GetComponent<Animator>() : nullptr; a && !a->GetBool("hasAD"))
    a->SetBool("hasAD", ZK_AD_Logic::instance()->IsAvailableAD("AddCard"));
}

void UI_IF_ChestRoom::OnHide() {
  UI()->ShowCoinBG();
  ZK_Game::instance()->PlayAudio(EAudioType::BGM, true);
  for (const Ref<UI_Item_Chest>& c : _chests)
    if (c) c->RemoveEffect();
  StopAllRoutines();
  // Drops a KeyUpdate or Offer still waiting, so neither changes the buttons of a closed room.
  CancelInvoke();
}

}  // namespace tiptoe
