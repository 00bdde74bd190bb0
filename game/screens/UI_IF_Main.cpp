/*
 * Wires the menu buttons to other forms and slides a strip of full-screen pages sideways when a
 * tool toggle turns on. Init measures the pages and stores their centres in _childrenPos;
 * SetChildInIndex turns a page index into _targetPos, and onUpdate moves the strip there while
 * _centering is set. Refresh redraws the title, red dots and colours from the scene, skin, skill
 * and task systems, and a missing system hides its dot.
 */
#include "game/screens/UI_IF_Main.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_SignInSystem.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TaskSystem.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/UI_Diplomats.h"
#include "game/services/ZK_Analytics_Logic.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UI_IF_Main, [](auto& t) { t.Field("centerDur", &UI_IF_Main::centerDur); })

using namespace screens;

namespace {
void Open(const std::string& name, std::any data = {}) { UI_Diplomats::instance()->ShowUI(name, std::move(data)); }
void PageView(const char* page) { ZK_Analytics_Logic::instance()->SendLogEvent(EAnalyticsType::PageView, std::string(page)); }
}  // namespace

void UI_IF_Main::Init() {
  _CurrentUIType.UIForms_Type = UIFormType::Normal;
  _CurrentUIType.UIForms_ShowMode = UIFormShowMode::Normal;
  _CurrentUIType.UIForm_LucencyType = UIFormLucenyType::ImPenetrable;
  GameObject* me = gameObject();
  RigisterButtonObjectEvent("BtnSkin", [](GameObject*) { Open("SelectSkin"); });
  RigisterButtonObjectEvent("BtnSkill", [](GameObject*) {
    PageView("Prop");
    Open("GetItem");
  });
  RigisterButtonObjectEvent("BtnPlot", [](GameObject*) {
    PageView("Theme");
    Open("PlotWindow");
  });
  RigisterButtonObjectEvent("BtnSet", [](GameObject*) { Open("Setting"); });
  RigisterButtonObjectEvent("BtnTask_CN", [](GameObject*) { Open("SignInAndTask", false); });
  RigisterButtonObjectEvent("BtnTask_EN", [](GameObject*) { Open("SignInAndTask", false); });
  Open("Game");
  Open("GameTop");
  _windowRoot = Find(me, "WindowRoot");
  _animPlot = Get<Animator>(me, "ImgPlot");
  if (GameObject* strip = _windowRoot.Get()) {
    // One page covers the UI root exactly, in canvas units (the screen divided
    // by the canvas scale), whatever the screen's pixel size and shape. The
    // form is not under the root canvas yet while it initialises: ask the root.
    UIMatrix toScreen;
    UIRect root{0, 0, 1080.f, 1920.f};
    GameObject* canvasRoot = UIManager::GetInstance()->canvasRoot();
    if (Canvas* canvas = canvasRoot ? Canvas::RootOf(*canvasRoot) : nullptr) canvas->RootPlacement(toScreen, root);
    // A missing canvas leaves the 1080 x 1920 default in place, and a root of 1 unit or less falls
    // back to it too, so pages never collapse to nothing.
    const float w = root.width > 1.f ? root.width : 1080.f;
    const float h = root.height > 1.f ? root.height : 1920.f;
    if (auto* grid = strip->GetComponent<GridLayoutGroup>()) grid->cellSize = Vec2(w, h);
    // Centres run leftwards: with a width of 1080 the stored values are -540, -1620 and -2700.
    for (int i = 0; i < strip->transform()->childCount(); ++i)
      _childrenPos.push_back(-(w * static_cast<float>(i)) - w * 0.5f);
    strip->transform()->SetLocalPosition(Vec3{0});
  }
  if (GameObject* tools = Find(me, "ToolsRoot"))
    for (int i = 0; i < tools->transform()->childCount(); ++i)
      if (auto* toggle = tools->transform()->GetChild(i)->gameObject()->GetComponent<Toggle>())
        toggle->onValueChanged.AddListener([this, i](bool on) {
          // The listener hears toggles going off as well; without this return the page being left
          // would also be scrolled to.
          if (!on) return;
          // A toggle without a matching page scrolls nothing but still closes "GameTop" below,
          // unless it is the first.
          if (i < static_cast<int>(_childrenPos.size())) SetChildInIndex(i, true);
          if (i == 0)
            Open("GameTop");
          else
            UI_Diplomats::instance()->CloseUI("GameTop");
        });
  Vis(Find(me, "BtnTask_CN"), true);
  Vis(Find(me, "BtnTask_EN"), false);
  // "GetItem" is opened and closed straight away, so its set-up does not wait for the first tap on
  // the skill button. The sign-in form gets true here and false from the task buttons.
  Invoke("EarlyForms", 0.02f, [] {
    Open("GetItem");
    UI_Diplomats::instance()->CloseUI("GetItem");
    if (ZK_SignInSystem* signIn = ZK_SignInSystem::existing(); signIn && signIn->isOpen) Open("SignInAndTask", true);
  });
}

void UI_IF_Main::RefreshLanguage() {
  // The stored level index counts from 0, so index 4 is shown as level 5.
  if (ZK_SceneManager* scene = ZK_SceneManager::existing())
    SetText(Get<Text>(gameObject(), "TextLevel"), TxtFmt(16, scene->_archiveInfo._curLevelIndex + 1));
}

void UI_IF_Main::Refresh() {
  RefreshLanguage();
  SetSkinRed();
  SetSkillRed();
  SetTaskRed();
  Invoke("SetPlotRed", 0.02f, [this] { SetPlotRed(); });
  RefreshUIColor();
}

void UI_IF_Main::SetSkinRed() {
  ZK_SkinSystem* skins = ZK_SkinSystem::existing();
  Vis(Find(gameObject(), "ImgCanBuySkin"), skins && skins->IsShowRemind());
  if (auto* icon = Get<Image>(gameObject(), "ImgPlayerIcon"); icon && skins && skins->_curSkinInfo)
    icon->SetTexture(skins->_curSkinInfo->_icon);
}

void UI_IF_Main::SetSkillRed() {
  Vis(Find(gameObject(), "ImgSkillRed"), ZK_SkillSystem::existing() && ZK_SkillSystem::existing()->_showSkillRed);
}

void UI_IF_Main::SetTaskRed() {
  // Any positive value lights both dots, whichever of the two task buttons is visible.
  const bool on = ZK_TaskSystem::existing() && ZK_TaskSystem::existing()->_isShowTaskTips > 0;
  Vis(Find(gameObject(), "ImgRed_TaskCN"), on);
  Vis(Find(gameObject(), "ImgRed_TaskEN"), on);
}

void UI_IF_Main::SetPlotRed() {
  const bool remind = ZK_SceneManager::existing() && ZK_SceneManager::existing()->isPlotRemind;
  Vis(Find(gameObject(), "ImgRemindPlot"), remind);
  // Chosen on each call, so the icon returns to idle once the reminder is gone.
  if (_animPlot) _animPlot->Play(remind ? "PlotIconJump" : "PlotIconIdle");
}

void UI_IF_Main::RefreshUIColor() {
  if (ZK_SceneManager* scene = ZK_SceneManager::existing()) ApplyUIColor(scene->GetCurUIColor());
}

// Each colour is replaced whole, alpha included; names not found on the form are skipped.
void UI_IF_Main::ApplyUIColor(const Color& c) {
  if (auto* img = Get<Image>(gameObject(), "BtnSet")) img->color = c;
  for (const char* name : {"ImageTittle", "ImageTittle2"})
    if (auto* img = Get<Image>(gameObject(), name)) img->color = c;
  for (const char* name : {"TextLevel", "TextTittle", "TextLevelBegin", "TextLevelEnd"})
    if (auto* text = Get<Text>(gameObject(), name)) text->color = c;
}

// The work runs 0.02 s later and the checks are made then. A bad index or a lost strip changes
// nothing, so the current page and any running slide stay as they are.
void UI_IF_Main::SetChildInIndex(int index, bool hasAnim) {
  Invoke("SetChildInIndex", 0.02f, [this, index, hasAnim] {
    if (index < 0 || index >= static_cast<int>(_childrenPos.size()) || !_windowRoot) return;
    curChildIndex = index;
    // The stored positions are page centres; the strip itself starts at the first page's centre.
    _targetPos = _childrenPos[index] - _childrenPos[0];
    Transform* t = _windowRoot->transform();
    if (!hasAnim) {
      Vec3 p = t->localPosition();
      p.x = _targetPos;
      t->SetLocalPosition(p);
      // Ends a slide still under way; otherwise onUpdate would overwrite the jump on its next
      // call.
      _centering = false;
      return;
    }
    // Starts from where the strip is now, so picking another page in mid-slide carries on without
    // a jolt.
    _startCenterV = t->localPosition();
    _centerTimer = 0;
    _centering = true;
  });
}

void UI_IF_Main::onUpdate() {
  if (!_centering || !_windowRoot) return;
  Transform* t = _windowRoot->transform();
  _centerTimer += Time::deltaTime();
  Vec3 p = _startCenterV;
  // Linear in time: with centerDur 0.5, a move from 0 to -1080 stands at -270 after 0.125 s. Once
  // the time is exceeded the exact target is set, so no rounding or frame-length error remains.
  // Height and depth keep their values from the start of the slide.
  if (_centerTimer <= centerDur) {
    p.x = _startCenterV.x + (_targetPos - _startCenterV.x) * (_centerTimer / centerDur);
  } else {
    p.x = _targetPos;
    _centering = false;
  }
  t->SetLocalPosition(p);
}

// Drops the delayed calls made through Invoke, so a page change or plot dot update still waiting
// does not run on a hidden menu. A slide is driven by onUpdate instead, and its state is left
// untouched here.
void UI_IF_Main::OnHide() {
  StopAllRoutines();
  CancelInvoke();
}

}  // namespace tiptoe
