/*
 * Builds the wardrobe from page templates and keeps its price, page dots and buttons in step with
 * the centred page. The centre of the flow is _curSkinType: centring a page sets it, and the cost
 * display, the buy button and the purchase all read it. A purchase goes through the skin system
 * first, then redraws the cells and plays a short reveal on the worn one. Init must run first,
 * since it finds the children and fills the cell lists that the refreshes and callbacks walk. Ad
 * availability is checked shortly after a showing and then polled from onUpdate.
 */
#include "game/screens/UI_IF_SelectSkin.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/ZK_Tools.h"
#include "game/data/ZK_CoreData.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/screens/AdButton.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/screens/UI_Item_SkinGroup.h"
#include "game/screens/UI_Item_ToggleSkin.h"
#include "game/screens/UI_Item_ToggleTrailing.h"
#include "game/screens/UI_Item_TrailingGroup.h"
#include "game/services/ZK_AD_Logic.h"
#include "game/services/ZK_Analytics_Logic.h"
#include "game/ui/ScrollViweCenterOnChild.h"

namespace tiptoe {

// The strings are the keys under which the layout supplies these values, so renaming one here
// means renaming it in the layouts too.
TIPTOE_REGISTER_COMPONENT(UI_IF_SelectSkin, [](auto& t) {
  t.Field("skinGroupObj", &UI_IF_SelectSkin::skinGroupObj);
  t.Field("trailingGroupObj", &UI_IF_SelectSkin::trailingGroupObj);
  t.Field("_spritePointOn", &UI_IF_SelectSkin::_spritePointOn);
  t.Field("_spritePointOff", &UI_IF_SelectSkin::_spritePointOff);
  t.Field("_effect", &UI_IF_SelectSkin::_effect);
})

using namespace screens;

namespace {
UI_Diplomats* UI() { return UI_Diplomats::instance(); }
}  // namespace

// Zero counts as a real price: callers test for price >= 0, and only -1 marks a kind that coins
// cannot buy.
int UI_IF_SelectSkin::PriceOf(EUnlockType type) {
  if (type == EUnlockType::CoinUnlock1) return ZK_CoreData::_globalData.SkinPrice1;
  if (type == EUnlockType::CoinUnlock2) return ZK_CoreData::_globalData.SkinPrice2;
  return -1;
}

// Objects are matched by name, so renaming one in the layout leaves its field empty. That is why
// later code tests these Refs or passes them to helpers such as Vis and SetText.
void UI_IF_SelectSkin::FindChildren() {
  GameObject* me = gameObject();
  _skinPager = Get<ScrollViweCenterOnChild>(me, "SkinScrollViewCenter");
  _trailPager = Get<ScrollViweCenterOnChild>(me, "TrailingScrollViewCenter");
  _pointRootSkin = Find(me, "PointRoot_Skin");
  _pointRootTrailing = Find(me, "PointRoot_Trailing");
  _imgPoint = Find(me, "ImgPoint");
  _imgPlayer = Get<Image>(me, "ImgPlayer");
  _rootBtnList = Find(me, "RootBtnList");
  _textUnlockCost = Get<Text>(me, "TextUnlockCost");
  _imgChest = Find(me, "ImgChest");
  _imgChapter = Find(me, "ImgChapter");
  _imgTrailing = Find(me, "ImgTrailing");
  _textGetMoneyAD = Get<Text>(me, "TextGetMoneyAD");
  _animGetMoneyAD = Get<Animator>(me, "BtnGetMoneyAD");
  _skinContent = Get<ToggleGroup>(me, "SkinContent");
  _trailingContent = Get<ToggleGroup>(me, "TrailingContent");
  _toggleSkin = Get<Toggle>(me, "ToggleSkin");
  _toggleTrailing = Get<Toggle>(me, "ToggleTrailing");
  _objToggleSkinOff = Find(me, "objToggleSkinOff");
  _objToggleSkinOn = Find(me, "objToggleSkinOn");
  _objToggleTrailingOff = Find(me, "objToggleTrailingOff");
  _objToggleTrailingOn = Find(me, "objToggleTrailingOn");
  _skinRoot = Find(me, "SkinRoot");
  _trailingRoot = Find(me, "TrailingRoot");
  _btnUnlockByMoney = Get<Selectable>(me, "BtnUnlockByMoney");
}

void UI_IF_SelectSkin::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Normal;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
  FindChildren();

  RigisterButtonObjectEvent("BtnClose", [this](GameObject*) {
    UI()->SetSkinRed();
    CloseUIForm("SelectSkin");
  });
  RigisterButtonObjectEvent("BtnUnlockByMoney", [this](GameObject*) { ClickUnlockByMoney(); });
  RigisterButtonObjectEvent("BtnGetMoneyAD", [this](GameObject*) { ClickCoinAd(_animGetMoneyAD.Get()); });
  RigisterButtonObjectEvent("BtnPagePrev", [this](GameObject*) { TurnSkinPage(-1); });
  RigisterButtonObjectEvent("BtnPageNext", [this](GameObject*) { TurnSkinPage(1); });

  // The handler also fires when a tab turns off. Acting only on the "on" event keeps one tab
  // switch from setting the sides twice and sending two page views.
  if (Toggle* tab = _toggleSkin.Get())
    tab->onValueChanged.AddListener([this](bool on) {
      if (!on) return;
      ShowSkinSide(true);
      SendPageView();
    });
  if (Toggle* tab = _toggleTrailing.Get())
    tab->onValueChanged.AddListener([this](bool on) {
      if (!on) return;
      ShowSkinSide(false);
      SendPageView();
    });

  BuildSkinPages();
  BuildTrailPage();
  SetText(_textGetMoneyAD.Get(), "+" + std::to_string(ZK_CoreData::_globalData.SkinPriceAD));
}

// Creates one page per entry of kSkinPages, in that order, and gathers the cells of all pages into
// the flat _skinCells. A template that cannot be used ends the whole build, so the pager setup at
// the bottom is skipped as well.
void UI_IF_SelectSkin::BuildSkinPages() {
  GameObject* content = _skinContent ? _skinContent->gameObject() : nullptr;
  if (!content) {
    Log::Error("~~~UI_IF_SelectSkin: no \"SkinContent\", the wardrobe has no skin pages");
    return;
  }
  for (size_t i = 0; i < std::size(kSkinPages); ++i) {
    GameObject* go = skinGroupObj.Instantiate(content->transform());
    auto* page = go ? go->GetComponent<UI_Item_SkinGroup>() : nullptr;
    if (!page) {
      Log::Error("~~~UI_IF_SelectSkin: the page template \"" + skinGroupObj.path() + "\" has no UI_Item_SkinGroup");
      return;
    }
    go->SetName("SkinPage" + std::to_string(i + 1));
    for (const Ref<UI_Item_ToggleSkin>& cell : page->Init(kSkinPages[i], this, _skinContent.Get())) _skinCells.push_back(cell);
    _skinPages.emplace_back(page);
    // Page 0 uses the dot already in the layout and later pages get copies, so four pages give one
    // original and three copies. Dots must stay in page order because LightPoints matches them by
    // index.
    if (i == 0) {
      if (_imgPoint) _skinPoints.emplace_back(_imgPoint->GetComponent<Image>());
    } else if (Image* dot = AddPoint(_pointRootSkin.Get())) {
      _skinPoints.emplace_back(dot);
    }
  }
  // The pager is initialised after its pages exist, and the listener is attached before the first
  // centring so that an event from it is heard. Page 0 is CoinUnlock1, which is also the starting
  // value of _curSkinType.
  if (ScrollViweCenterOnChild* pager = _skinPager.Get()) {
    pager->Init();
    pager->onCenter.AddListener([this](GameObject* page) { OnSkinPageCentred(page); });
    pager->SetChildInIndex(0, false);
  }
}

// There is a single trail page, so no centring listener is needed. Its dot is a copy too, since
// the original belongs to the skin pages.
void UI_IF_SelectSkin::BuildTrailPage() {
  GameObject* content = _trailingContent ? _trailingContent->gameObject() : nullptr;
  if (!content) {
    Log::Error("~~~UI_IF_SelectSkin: no \"TrailingContent\", the wardrobe has no trail page");
    return;
  }
  GameObject* go = trailingGroupObj.Instantiate(content->transform());
  auto* page = go ? go->GetComponent<UI_Item_TrailingGroup>() : nullptr;
  if (!page) {
    Log::Error("~~~UI_IF_SelectSkin: the page template \"" + trailingGroupObj.path() + "\" has no UI_Item_TrailingGroup");
    return;
  }
  go->SetName("TrailPage1");
  _trailCells = page->Init(_curTrailingType, this, _trailingContent.Get());
  if (Image* dot = AddPoint(_pointRootTrailing.Get())) _trailPoints.emplace_back(dot);
  if (ScrollViweCenterOnChild* pager = _trailPager.Get()) {
    pager->Init();
    pager->SetChildInIndex(0, false);
  }
}

// Builds a new object instead of cloning: only the name, size, colour, raycast flag and sprite
// carry over. Anything else added to the first dot in the layout will not appear on the copies.
Image* UI_IF_SelectSkin::AddPoint(GameObject* root) {
  GameObject* first = _imgPoint.Get();
  if (!root || !first) return nullptr;
  GameObject* copy = GameObject::Create(first->name(), root->transform());
  auto* rect = copy->AddComponent<RectTransform>();
  if (const auto* model = first->GetComponent<RectTransform>()) rect->sizeDelta = model->sizeDelta;
  auto* dot = copy->AddComponent<Image>();
  if (const auto* model = first->GetComponent<Image>()) {
    dot->color = model->color;
    dot->raycastTarget = model->raycastTarget;
    dot->SetSprite(model->sprite);
  }
  return dot;
}

void UI_IF_SelectSkin::Refresh() {
  UI()->SetCoinBGBule();
  RefreshAllSkinToggle();
  RefreshAllTrailingToggle();
  RefreshPlayerImage();
  RefreshSkinCost();
  RefreshTrailingCost();
  SendPageView();
  // The ad check waits 0.02 s under a named Invoke, so hiding the form before then cancels it.
  Invoke("RefreshADButtons", 0.02f, [this] { RefreshADButtons(); });
}

void UI_IF_SelectSkin::RefreshADButtons() {
  if (_animGetMoneyAD) _animGetMoneyAD->SetBool("hasAD", ZK_Tools::IsAD_Douyin("AddCoin"));
  // With no trail left to unlock the ad is not queried and _TrailingADReady keeps its earlier
  // value.
  if (ZK_TrailingSystem* trails = ZK_TrailingSystem::existing(); trails && trails->HasCanUnlock())
    _TrailingADReady = ZK_Tools::IsAD_Douyin("UnlockTail");
}

// Undoes the coin background set by Refresh and drops pending calls, including a "Reveal" or
// "RefreshADButtons" that would otherwise run on a hidden form.
void UI_IF_SelectSkin::OnHide() {
  UI()->SetCoinBG();
  StopAllRoutines();
  CancelInvoke();
}

void UI_IF_SelectSkin::ShowSkinSide(bool on) {
  Vis(_skinRoot.Get(), on);
  Vis(_objToggleSkinOn.Get(), on);
  Vis(_objToggleSkinOff.Get(), !on);
  Vis(_trailingRoot.Get(), !on);
  Vis(_objToggleTrailingOn.Get(), !on);
  Vis(_objToggleTrailingOff.Get(), on);
}

void UI_IF_SelectSkin::SendPageView() {
  // Reads the tab itself rather than a stored flag, so the toggle must already hold its new state
  // when its listener runs. Without a trail tab the skin side is reported.
  const bool trailsOpen = _toggleTrailing && _toggleTrailing->isOn();
  ZK_Analytics_Logic::instance()->SendLogEvent(EAnalyticsType::PageView, std::string(trailsOpen ? "Skin-Tail" : "Skin-Skin"));
}

// The clamp stops at both ends: with four pages, last is 3, so a step of 1 from page 3 gives 3
// again and the call returns without scrolling.
void UI_IF_SelectSkin::TurnSkinPage(int step) {
  ScrollViweCenterOnChild* pager = _skinPager.Get();
  if (!pager || _skinPages.empty()) return;
  const int last = static_cast<int>(_skinPages.size()) - 1;
  const int index = std::clamp(pager->CurChildIndex() + step, 0, last);
  if (index == pager->CurChildIndex()) return;
  pager->SetChildInIndex(index, true);
  // Updates the price and dots at once instead of relying on the pager's event. If that event
  // comes as well, handling the same page twice gives the same result.
  OnSkinPageCentred(pager->GetCurCenterChild());
}

// A null page, or one without a UI_Item_SkinGroup, leaves the current kind as it was; the cost
// display is redrawn either way.
void UI_IF_SelectSkin::OnSkinPageCentred(GameObject* page) {
  if (auto* group = page ? page->GetComponent<UI_Item_SkinGroup>() : nullptr) _curSkinType = group->type;
  RefreshSkinCost();
}

// Decides what the centred page offers: the buy row for a priced kind with skins still locked, or
// the chest or chapter picture. On the ChestUnlock page the price is -1, so the row hides, the
// chest shows, and the third dot (index 2) lights.
void UI_IF_SelectSkin::RefreshSkinCost() {
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  const int price = PriceOf(_curSkinType);
  const bool sold = price >= 0;
  Vis(_rootBtnList.Get(), sold && skins && !skins->TypeSkinIsAllUnlock(_curSkinType));
  Vis(_imgChest.Get(), _curSkinType == EUnlockType::ChestUnlock);
  Vis(_imgChapter.Get(), _curSkinType == EUnlockType::SpecialUnlock);
  if (sold) SetText(_textUnlockCost.Get(), std::to_string(price));
  int on = 0;
  for (size_t i = 0; i < _skinPages.size(); ++i)
    if (_skinPages[i] && _skinPages[i]->type == _curSkinType) on = static_cast<int>(i);
  LightPoints(_skinPoints, on);
}

void UI_IF_SelectSkin::RefreshTrailingCost() {
  Vis(_imgTrailing.Get(), true);
  LightPoints(_trailPoints, 0);
}

void UI_IF_SelectSkin::LightPoints(const std::vector<Ref<Image>>& points, int on) const {
  for (size_t i = 0; i < points.size(); ++i)
    if (Image* dot = points[i].Get()) dot->SetSprite(static_cast<int>(i) == on ? _spritePointOn : _spritePointOff);
}

void UI_IF_SelectSkin::onUpdate() {
  if (Selectable* buy = _btnUnlockByMoney.Get()) {
    const int price = PriceOf(_curSkinType);
    // The price >= 0 test is needed because any balance from zero up would pass a comparison with
    // -1 and enable the button on pages that are not sold.
    buy->SetInteractable(price >= 0 && ZK_CoreData::instance()->MoneyNumber() >= price);
  }
  for (const Ref<UI_Item_ToggleTrailing>& cell : _trailCells)
    if (cell) cell->DoUpdate();
  // Runs the ad checks about once a second. The timer restarts at 1 without carrying the
  // overshoot: with 0.3 s frames it goes 0.7, 0.4, 0.1, -0.2 and fires after 1.2 s.
  _timer -= Time::deltaTime();
  if (_timer > 0) return;
  _timer = 1;
  LightAdButton(_animGetMoneyAD.Get(), "AddCoin");
  // Once the flag is true this polling stops; in this class only RefreshADButtons can set it back
  // to false.
  if (ZK_TrailingSystem* trails = ZK_TrailingSystem::existing(); trails && trails->HasCanUnlock() && !_TrailingADReady)
    _TrailingADReady = ZK_AD_Logic::instance()->IsAvailableAD("UnlockTail");
}

void UI_IF_SelectSkin::ClickUnlockByMoney() {
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  SSkinInfo* skin = skins ? skins->UnlockSkin(_curSkinType, true) : nullptr;
  // A null result means nothing was unlocked, and the click ends before any display changes.
  if (!skin) return;
  // The unlock already wore the skin; the cell only shows it.
  if (UI_Item_ToggleSkin* cell = SkinCell(skin->_uid); cell && cell->toggle()) cell->toggle()->SetIsOnWithoutNotify(true);
  RefreshSkinCost();
  RefreshAllSkinToggle();
  // Comes after the cell refresh because it puts the lock back on the worn cell for the reveal.
  FocusWornSkin();
}

void UI_IF_SelectSkin::FocusWornSkin() {
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  UI_Item_ToggleSkin* cell = skins ? SkinCell(skins->CurSkinID()) : nullptr;
  if (!cell) return;
  cell->ShowLock(true);
  // An effect lasts 0.6 s, so a quick second purchase can find the previous one still playing; it
  // is removed so that only one runs.
  if (GameObject* old = _curEffect.Get()) World::Current().Destroy(old);
  _curEffect = _effect ? _effect.Instantiate(cell->transform()) : nullptr;
  if (GameObject* effect = _curEffect.Get()) World::Current().Destroy(effect, kEffectSeconds);
  // The callback holds a Ref, not the raw pointer, so it can test whether the cell still exists
  // when it fires.
  Ref<UI_Item_ToggleSkin> focused = cell;
  // Cancelling by name leaves one pending reveal, aimed at the latest cell. It fires at 0.25 s,
  // while the effect still has about 0.35 s to run, and the player picture changes at that same
  // moment.
  CancelInvoke("Reveal");
  Invoke("Reveal", 0.25f, [this, focused] {
    if (focused) focused->ShowLock(false);
    RefreshPlayerImage();
  });
}

void UI_IF_SelectSkin::RefreshPlayerImage() {
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  if (_imgPlayer && skins && skins->_curSkinInfo) _imgPlayer->SetTexture(skins->_curSkinInfo->_icon);
}

void UI_IF_SelectSkin::RefreshAllSkinToggle() {
  for (const Ref<UI_Item_ToggleSkin>& cell : _skinCells)
    if (cell) cell->Refresh();
}

void UI_IF_SelectSkin::RefreshAllTrailingToggle() {
  for (const Ref<UI_Item_ToggleTrailing>& cell : _trailCells)
    if (cell) cell->Refresh();
}

// Searches the cells of every skin page, not just the centred one, and returns null when no cell
// has this uid. Wrap the result in a Ref if it must last beyond the current call, as FocusWornSkin
// does.
UI_Item_ToggleSkin* UI_IF_SelectSkin::SkinCell(int uid) const {
  for (const Ref<UI_Item_ToggleSkin>& cell : _skinCells)
    if (cell && cell->Uid == uid) return cell.Get();
  return nullptr;
}

UI_Item_ToggleTrailing* UI_IF_SelectSkin::TrailCell(int id) const {
  for (const Ref<UI_Item_ToggleTrailing>& cell : _trailCells)
    if (cell && cell->ID == id) return cell.Get();
  return nullptr;
}

// Only plays the effect; no coins are added here. If the button is missing, the coins start from
// the zero position.
void UI_IF_SelectSkin::CB_AddCoin() {
  GameObject* btn = Find(gameObject(), "BtnGetMoneyAD");
  UI()->PlayCoinEffect(btn ? btn->transform()->position() : Vec3{0});
}

// The toggle is set without notifying, so its listeners do not treat this as a tap. The refresh
// runs even when no cell matches the id.
void UI_IF_SelectSkin::CB_UnlockTrailing(int id) {
  if (UI_Item_ToggleTrailing* cell = TrailCell(id); cell && cell->toggle()) cell->toggle()->SetIsOnWithoutNotify(true);
  RefreshAllTrailingToggle();
}

}  // namespace tiptoe
