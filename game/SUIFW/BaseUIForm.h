#pragma once
// Base of every form (screen). The form manager clones a form's template
// once and then shows and hides it; this class fixes the order of the calls a
// form receives: Init once (filling its UIType), RefreshLanguage and
// RefreshUIColor when it wakes, Refresh on every Display, onUpdate each frame
// while shown, OnHide on every Hiding. Forms with UIAnim components named
// "show" and "hide" play them on Display and Hiding.
//
// A subclass carries TIPTOE_COMPONENT(UI_IF_Name) and registers itself; its
// registry name is the class name's text after the last underscore.
#include <any>
#include <string>
#include <string_view>

#include "engine/resources/ComponentRegistry.h"
#include "game/SUIFW/DelMessageDelivery.h"
#include "game/SUIFW/EventTriggerListener.h"
#include "game/SUIFW/UIType.h"

namespace tiptoe {

class BaseUIForm : public Component {
 public:
  UIType& CurrentUIType() { return _CurrentUIType; }
  const UIType& CurrentUIType() const { return _CurrentUIType; }
  bool IsInit() const { return isInit; }
  /// Init() once, when the form has not run it yet.
  void EnsureInit() {
    if (!isInit) {
      Init();
      isInit = true;
    }
  }

  // ---- the life cycle, in slot order ----
  virtual void Display();
  virtual void Hiding();
  virtual void Redisplay() { Display(); }
  virtual void Freeze() { Hiding(); }
  virtual void RefreshLanguage() = 0;
  virtual void RefreshUIColor() {}
  virtual void Refresh() = 0;
  virtual void PoppedRefresh() {}
  virtual void onUpdate() = 0;
  virtual void Init() = 0;
  /// `data` is whatever the opener passed (a boxed bool, an object array...).
  virtual void InitData(const std::any& /*data*/) {}
  virtual void OnDestory() {}
  virtual void OnHide() {}

  // ---- helpers for subclasses ----
  /// Adds `delHandle` to the click chain of the descendant `buttonName` (and
  /// the click sound); logs "~~~找不到UI 界面: " + name when there is none.
  void RigisterButtonObjectEvent(std::string_view buttonName, EventTriggerListener::VoidDelegate delHandle);
  void RigisterObjectEventDown(std::string_view buttonName, EventTriggerListener::VoidDelegate delHandle);
  void RigisterObjectEventUp(std::string_view buttonName, EventTriggerListener::VoidDelegate delHandle);
  void RigisterObjectEventDrag(std::string_view buttonName, EventTriggerListener::VoidDelegateDrag delHandle);
  void OpenUIForm(const std::string& uiFormName, std::any data = {});
  /// Closes the form registered under this class's name suffix.
  void CloseUIForm();
  void CloseUIForm(const std::string& str);
  void SendMessage(const std::string& msgType, const std::string& msgName, std::any msgContent);
  void ReceiveMessage(const std::string& messagType, const DelMessageDelivery& handler);
  /// The localized text with this ID (empty when there is none).
  std::string Show(int id) const;
  /// The form's object is active in the hierarchy.
  bool IsShow() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override { OnDestory(); }

 protected:
  /// Does nothing; buttons could play a click here.
  void ClickSound(GameObject*) {}

  UIType _CurrentUIType;
  bool isInit = false;

 private:
  GameObject* FindButton(std::string_view buttonName);
};

}  // namespace tiptoe
