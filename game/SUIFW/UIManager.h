#pragma once
// The form manager: knows every form by its registry name, loads its
// template on first use under one of the three layers of the root canvas
// ("Normal", "Fixed", "PopUp"), keeps it for the whole run, and decides what
// else is hidden or shown again when a form opens or closes (its show mode).
// Forms of mode Normal and HideOther live in the shown set, forms of mode
// ReverseChange on the form stack.
#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "game/SUIFW/BaseUIForm.h"

namespace tiptoe {

class UIManager : public Component {
  TIPTOE_COMPONENT(UIManager)

 public:
  /// The manager, created on first call on a new object "_UIManager" (which
  /// loads the root canvas and the form path table).
  static UIManager* GetInstance();
  static UIManager* existing() { return _Instance; }
  ~UIManager() override;

  void ShowUIForms(const std::string& uiFormName, std::any initData = {});
  void CloseUIForms(const std::string& uiFormName);
  /// Closes every loaded form of kind Normal; Fixed and PopUp forms stay.
  void CloseAllUI_NormalForms();
  /// Calls the same operation on every loaded form, shown or not.
  void RefreshLanguage();
  void RefreshUIColor();
  /// The loaded form of that name, or none; never loads.
  BaseUIForm* GetUI(const std::string& uiFormName) const;
  BaseUIForm* GetUIFormsFormALLDis(const std::string& uiFormName) const { return GetUI(uiFormName); }
  int ShowALLUIFormCount() const { return static_cast<int>(_DicALLUIForms.size()); }
  int ShowCurrentUIFormsCount() const { return static_cast<int>(_DicCurrentShowUIForms.size()); }
  int ShowCurrentStackUIFormsCount() const { return static_cast<int>(_StaCurrentUIForms.size()); }
  /// The last active child of the "PopUp" layer that carries a form, or none.
  BaseUIForm* ReturnPopRootLastActiveUI() const;

  /// Registry name to form template path (the form path table).
  const std::map<std::string, std::string>& formsPaths() const { return _DicFormsPaths; }
  /// The root canvas object (tagged "_TagCanvas"), or none when it did not load.
  GameObject* canvasRoot() const { return _TraCanvasTransfrom.Get() ? _TraCanvasTransfrom->gameObject() : nullptr; }
  /// The forms of the stack, bottom first (tests).
  std::vector<BaseUIForm*> stack() const;
  bool IsInShownSet(const std::string& uiFormName) const;

  void Awake() override;

 private:
  using FormList = std::vector<std::pair<std::string, Ref<BaseUIForm>>>;  // insertion order
  static BaseUIForm* Lookup(const FormList& list, const std::string& name);
  static void Erase(FormList& list, const std::string& name);

  BaseUIForm* LoadFormsToAllUIFormsCatch(const std::string& uiFormName);
  void LoadUIToCurrentCache(const std::string& uiFormName);
  void PushUIFormToStack(const std::string& uiFormName);
  void EnterUIFormsAndHideOther(const std::string& uiFormName);
  void ExitUIForms(const std::string& uiFormName);
  void PopUIForms();
  void ExitUIFormsAndDisplayOther(const std::string& uiFormName);
  void ClearStackArray() { _StaCurrentUIForms.clear(); }

  std::map<std::string, std::string> _DicFormsPaths;
  FormList _DicALLUIForms;
  FormList _DicCurrentShowUIForms;
  std::vector<Ref<BaseUIForm>> _StaCurrentUIForms;  // back = top
  Ref<Transform> _TraCanvasTransfrom;
  Ref<Transform> _TraNormal, _TraFixed, _TraPopUp, _TraUIScripts;

  static inline UIManager* _Instance = nullptr;
};

}  // namespace tiptoe
