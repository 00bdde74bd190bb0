/*
 * Drives a form's life cycle and gives subclasses their helpers. Waking prepares the canvas and
 * initialises the form; showing and hiding go through the form's UIAnim components when it has
 * some, otherwise they switch the object at once, and pop-ups set or cancel the shared mask along
 * the way. Waking and showing both check isInit, so Init runs from whichever comes first. The
 * remaining methods attach pointer handlers to descendants found by name, or pass calls on to the
 * form manager, the message centre and the localized texts.
 */
#include "game/SUIFW/BaseUIForm.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/SUIFW/MessageCenter.h"
#include "game/SUIFW/NodeHelper.h"
#include "game/SUIFW/UIManager.h"
#include "game/SUIFW/UIMaskMgr.h"
#include "game/localization/LanguageMgr.h"
#include "game/ui/UIAnim.h"

namespace tiptoe {

void BaseUIForm::Awake() {
  if (!isInit) {
    GameObject* go = gameObject();
    if (!go->GetComponent<Canvas>()) go->AddComponent<Canvas>();
    if (!go->GetComponent<GraphicRaycaster>()) go->AddComponent<GraphicRaycaster>();
    // Tall screens (at least twice as tall as wide) keep 50 units free at the top.
    if (Screen::width() > 0 && Screen::height() / Screen::width() > 1)
      if (Transform* root = go->transform()->Find("root"))
        if (auto* rt = root->gameObject()->GetComponent<RectTransform>()) rt->SetOffsetMax({0, -50});
    Init();
    isInit = true;
  }
  RefreshLanguage();
  RefreshUIColor();
}

void BaseUIForm::Update() { onUpdate(); }

void BaseUIForm::Display() {
  std::vector<UIAnim*> anims;
  gameObject()->GetComponents(anims);
  if (!anims.empty()) {
    for (UIAnim* anim : anims) {
      if (anim->str != "show") continue;
      // The mask gets the animation's whole length here, where the path without animations passes
      // 0.
      if (_CurrentUIType.UIForms_Type == UIFormType::PopUp)
        UIMaskMgr::GetInstance()->SetMaskWindow(gameObject(), anim->GetAllTime(), _CurrentUIType.UIForm_LucencyType);
      gameObject()->SetActive(true);
      EnsureInit();
      Refresh();
      // The animation's end can come after the form is gone, so the callback holds a Ref and tests
      // it instead of using `this`.
      Ref<BaseUIForm> self(this);
      anim->StyleMove_Play([self] {
        if (BaseUIForm* f = self.Get()) f->PoppedRefresh();
      });
    }
    return;
  }
  // Without animations the form is initialised and refreshed before it is activated, so it appears
  // with its contents already filled in.
  EnsureInit();
  Refresh();
  gameObject()->SetActive(true);
  if (_CurrentUIType.UIForms_Type == UIFormType::PopUp)
    UIMaskMgr::GetInstance()->SetMaskWindow(gameObject(), 0, _CurrentUIType.UIForm_LucencyType);
}

void BaseUIForm::Hiding() {
  std::vector<UIAnim*> anims;
  gameObject()->GetComponents(anims);
  if (!anims.empty()) {
    Ref<BaseUIForm> self(this);
    for (UIAnim* anim : anims) {
      if (anim->str != "hide") continue;
      anim->StyleMove_Play([self] {
        BaseUIForm* f = self.Get();
        if (!f) return;
        // Deactivation waits for the end of the animation; done earlier, the form would vanish
        // before the animation had played.
        f->gameObject()->SetActive(false);
        if (f->_CurrentUIType.UIForms_Type == UIFormType::PopUp) UIMaskMgr::GetInstance()->CancelMaskWindow(0.15f, false);
      });
    }
    // Does not wait for the animations, so the form may still be active when OnHide runs; on the
    // path below it is already inactive.
    OnHide();
    return;
  }
  gameObject()->SetActive(false);
  if (_CurrentUIType.UIForms_Type == UIFormType::PopUp) UIMaskMgr::GetInstance()->CancelMaskWindow(0, false);
  OnHide();
}

GameObject* BaseUIForm::FindButton(std::string_view buttonName) {
  Transform* t = NodeHelper::FindTheChildNode(gameObject(), buttonName);
  if (!t) {
    Log::Error("~~~找不到UI 界面: " + std::string(buttonName));
    return nullptr;
  }
  return t->gameObject();
}

void BaseUIForm::RigisterButtonObjectEvent(std::string_view buttonName, EventTriggerListener::VoidDelegate delHandle) {
  GameObject* go = FindButton(buttonName);
  // An unknown name registers nothing; FindButton has already logged it.
  if (!go) return;
  auto* l = EventTriggerListener::Get(go);
  // Handlers are appended and run in order, so registering twice calls twice, and the click sound
  // follows the subclass's handler.
  l->onClick += std::move(delHandle);
  Ref<BaseUIForm> self(this);
  l->onClick += [self](GameObject* g) {
    if (BaseUIForm* f = self.Get()) f->ClickSound(g);
  };
}

void BaseUIForm::RigisterObjectEventDown(std::string_view buttonName, EventTriggerListener::VoidDelegate delHandle) {
  if (GameObject* go = FindButton(buttonName)) EventTriggerListener::Get(go)->onDown += std::move(delHandle);
}

void BaseUIForm::RigisterObjectEventUp(std::string_view buttonName, EventTriggerListener::VoidDelegate delHandle) {
  if (GameObject* go = FindButton(buttonName)) EventTriggerListener::Get(go)->onUp += std::move(delHandle);
}

void BaseUIForm::RigisterObjectEventDrag(std::string_view buttonName, EventTriggerListener::VoidDelegateDrag delHandle) {
  if (GameObject* go = FindButton(buttonName)) EventTriggerListener::Get(go)->onDrag += std::move(delHandle);
}

void BaseUIForm::OpenUIForm(const std::string& uiFormName, std::any data) {
  UIManager::GetInstance()->ShowUIForms(uiFormName, std::move(data));
}

// The name comes from the class, so a form of class UI_IF_Main closes "Main".
void BaseUIForm::CloseUIForm() { UIManager::GetInstance()->CloseUIForms(NodeHelper::GetUIName(TypeName())); }

void BaseUIForm::CloseUIForm(const std::string& str) { UIManager::GetInstance()->CloseUIForms(str); }

void BaseUIForm::SendMessage(const std::string& msgType, const std::string& msgName, std::any msgContent) {
  MessageCenter::SendMessage(msgType, KeyValuesUpdate(msgName, std::move(msgContent)));
}

void BaseUIForm::ReceiveMessage(const std::string& messagType, const DelMessageDelivery& handler) {
  // Keep a copy of the handler if it must be removed later, because handlers are matched by id and
  // a newly built one gets a different id.
  MessageCenter::AddMsgListener(messagType, handler);
}

std::string BaseUIForm::Show(int id) const { return LanguageMgr::GetInstance()->ShowText(id); }

bool BaseUIForm::IsShow() const { return gameObject()->activeInHierarchy(); }

}  // namespace tiptoe
