/*
 * Opens and closes forms by name and tracks which ones are up. ShowUIForms finds or loads the
 * form, hands over its data, then follows its show mode to the shown set or the stack;
 * CloseUIForms takes the matching way back. Closing only hides a form, because its entry in
 * _DicALLUIForms stays and serves the next show. Loading depends on Awake, which finds the canvas
 * layers and fills the path table.
 */
#include "game/SUIFW/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "game/SUIFW/ConfigManagerByJson.h"
#include "game/SUIFW/JsonAnlysisException.h"
#include "game/SUIFW/NodeHelper.h"
#include "game/SUIFW/ResourcesMgr.h"
#include "game/SUIFW/SysDefine.h"
#include "game/core/SingletonRegistry.h"
#include "game/localization/LanguageMgr.h"
#include "game/player/ZK_Import.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UIManager, nullptr)

UIManager* UIManager::GetInstance() {
  if (!_Instance) {
    // The flag outlives the manager, so a manager created again later does not register the reset
    // callback a second time.
    static bool signedUp = false;
    if (!signedUp) {
      signedUp = true;
      SingletonRegistry::AddPermanent([] { _Instance = nullptr; });
    }
    // Awake sets _Instance while the component is being added; the return below relies on that.
    GameObject::Create("_UIManager")->AddComponent<UIManager>();
  }
  return _Instance;
}

UIManager::~UIManager() {
  // The test keeps a manager that is going away from clearing the pointer to a newer one.
  if (_Instance == this) _Instance = nullptr;
}

void UIManager::Awake() {
  _Instance = this;
  // The root canvas, a little off the world origin so it never sits in a level.
  GameObject* canvas = ResourcesMgr::GetInstance()->LoadAsset(std::string(SysDefine::SYS_PATH_CANVAS), false);
  if (canvas) canvas->transform()->SetPosition({30, 0, 0});
  // The root is looked up by tag, not taken from the clone above, so the layers come from
  // whichever active object carries the tag.
  GameObject* root = NodeHelper::FindWithTag(SysDefine::SYS_TAG_CANVAS);
  if (root) {
    _TraCanvasTransfrom = root->transform();
    _TraNormal = NodeHelper::FindTheChildNode(root, SysDefine::SYS_NORMAL_NODE);
    _TraFixed = NodeHelper::FindTheChildNode(root, SysDefine::SYS_FIXED_NODE);
    _TraPopUp = NodeHelper::FindTheChildNode(root, SysDefine::SYS_POPUP_NODE);
    _TraUIScripts = NodeHelper::FindTheChildNode(root, SysDefine::SYS_SCRIPTMANAGER_NODE);
    if (_TraUIScripts) transform()->SetParent(_TraUIScripts.Get(), false);
    World::Current().DontDestroyOnLoad(root);
  }
  try {
    // The object is built only for its loading; the table itself is read through the static
    // accessor.
    ConfigManagerByJson config{std::string(SysDefine::SYS_PATH_UIFORMS_CONFIG_INFO)};
    _DicFormsPaths = ConfigManagerByJson::AppSetting();
  } catch (const JsonAnlysisException& e) {
    // Without the table no form can be opened; every attempt says so in the log.
    Log::Error(e.what());
    _DicFormsPaths = ConfigManagerByJson::AppSetting();
  }
  LanguageMgr::GetInstance();
  // A touch that starts on the UI must not reach the game.
  ZK_Import::SetGuiRaycaster([](Vec2 point, std::vector<ZK_Import::RaycastResult>& results) {
    results.clear();
    UISystem* ui = UISystem::Find();
    // False means there is no UI system. A point that hits nothing still gives true, with empty
    // results.
    if (!ui) return false;
    std::vector<GameObject*> hits;
    ui->Raycast(point, hits);
    for (GameObject* go : hits) results.push_back({go});
    return true;
  });
}

// Gives null both for an unknown name and for an entry whose Ref is empty, so callers need one
// check.
BaseUIForm* UIManager::Lookup(const FormList& list, const std::string& name) {
  for (const auto& [key, form] : list)
    if (key == name) return form.Get();
  return nullptr;
}

void UIManager::Erase(FormList& list, const std::string& name) {
  std::erase_if(list, [&](const auto& entry) { return entry.first == name; });
}

// Looks at the shown set alone: a form on the stack gives false even while it is displayed.
bool UIManager::IsInShownSet(const std::string& uiFormName) const {
  return std::any_of(_DicCurrentShowUIForms.begin(), _DicCurrentShowUIForms.end(),
                     [&](const auto& e) { return e.first == uiFormName; });
}

std::vector<BaseUIForm*> UIManager::stack() const {
  std::vector<BaseUIForm*> out;
  for (const auto& f : _StaCurrentUIForms) out.push_back(f.Get());
  return out;
}

BaseUIForm* UIManager::GetUI(const std::string& uiFormName) const { return Lookup(_DicALLUIForms, uiFormName); }

void UIManager::ShowUIForms(const std::string& uiFormName, std::any initData) {
  if (uiFormName.empty()) return;
  BaseUIForm* form = Lookup(_DicALLUIForms, uiFormName);
  if (!form) form = LoadFormsToAllUIFormsCatch(uiFormName);
  if (!form) return;
  // Data arrives before the form is displayed. A call without data skips InitData, so a reused
  // form keeps what it had.
  if (initData.has_value()) form->InitData(initData);
  // Clearing comes before the push, so a ReverseChange form with this flag ends up as the only
  // stack entry. The clearing drops the references and calls nothing on the forms.
  if (form->CurrentUIType().IsClearStack) ClearStackArray();
  switch (form->CurrentUIType().UIForms_ShowMode) {
    case UIFormShowMode::Normal: LoadUIToCurrentCache(uiFormName); break;
    case UIFormShowMode::ReverseChange: PushUIFormToStack(uiFormName); break;
    case UIFormShowMode::HideOther: EnterUIFormsAndHideOther(uiFormName); break;
  }
}

void UIManager::CloseUIForms(const std::string& uiFormName) {
  if (uiFormName.empty()) return;
  BaseUIForm* form = Lookup(_DicALLUIForms, uiFormName);
  if (!form) return;
  switch (form->CurrentUIType().UIForms_ShowMode) {
    case UIFormShowMode::Normal: ExitUIForms(uiFormName); break;
    // The pop takes no name: it acts on the top entry, so stacked forms close from the top down.
    case UIFormShowMode::ReverseChange: PopUIForms(); break;
    case UIFormShowMode::HideOther: ExitUIFormsAndDisplayOther(uiFormName); break;
  }
}

void UIManager::CloseAllUI_NormalForms() {
  // Works on a copy, since closing runs the forms' own code, which may load another form and grow
  // the list during the loop.
  FormList all = _DicALLUIForms;
  for (const auto& [name, form] : all)
    if (form && form->CurrentUIType().UIForms_Type == UIFormType::Normal) CloseUIForms(name);
}

void UIManager::RefreshLanguage() {
  FormList all = _DicALLUIForms;
  for (const auto& [name, form] : all)
    if (BaseUIForm* f = form.Get()) f->RefreshLanguage();
}

void UIManager::RefreshUIColor() {
  FormList all = _DicALLUIForms;
  for (const auto& [name, form] : all)
    if (BaseUIForm* f = form.Get()) f->RefreshUIColor();
}

BaseUIForm* UIManager::ReturnPopRootLastActiveUI() const {
  Transform* pop = _TraPopUp.Get();
  if (!pop) return nullptr;
  BaseUIForm* last = nullptr;
  for (int i = 0; i < pop->childCount(); ++i) {
    GameObject* go = pop->GetChild(i)->gameObject();
    // Later children overwrite earlier ones: with active forms A and B in that order, B is
    // returned.
    if (auto* f = go->GetComponent<BaseUIForm>(); f && go->activeInHierarchy()) last = f;
  }
  return last;
}

BaseUIForm* UIManager::LoadFormsToAllUIFormsCatch(const std::string& uiFormName) {
  auto path = _DicFormsPaths.find(uiFormName);
  GameObject* clone = nullptr;
  if (path != _DicFormsPaths.end() && !path->second.empty())
    clone = ResourcesMgr::GetInstance()->LoadAsset(path->second, false);
  // An unknown name, an empty path and a failed load all arrive here as a null clone. A clone made
  // without a canvas has no parent to go to and is destroyed.
  if (!_TraCanvasTransfrom || !clone) {
    Log::Error("_TraCanvasTransfrom==null Or goCloneUIPrefabs==null!! ,Plese Check!, 参数uiFormName=" + uiFormName);
    Log::Error("出现不可以预估的错误，请检查，参数 uiFormName=" + uiFormName);
    if (clone) World::Current().Destroy(clone);
    return nullptr;
  }
  auto* form = clone->GetComponent<BaseUIForm>();
  if (!form) {
    Log::Error("baseUiForm==null! ,请先确认窗体预设对象上是否加载了baseUIForm的子类脚本！ 参数 uiFormName=" + uiFormName);
    // Nothing will ever show or hide this clone; do not leave it standing in the scene.
    World::Current().Destroy(clone);
    return nullptr;
  }
  // Init fills in the form's UIType, so it has to run before the layer is chosen from it.
  form->EnsureInit();
  Transform* layer = nullptr;
  switch (form->CurrentUIType().UIForms_Type) {
    case UIFormType::Normal: layer = _TraNormal.Get(); break;
    case UIFormType::Fixed: layer = _TraFixed.Get(); break;
    case UIFormType::PopUp: layer = _TraPopUp.Get(); break;
  }
  // A layer missing from the canvas is no failure; the form then hangs directly below the root.
  clone->transform()->SetParent(layer ? layer : _TraCanvasTransfrom.Get(), false);
  // Loading leaves the form inactive; the show-mode step that follows calls Display.
  clone->SetActive(false);
  _DicALLUIForms.emplace_back(uiFormName, Ref<BaseUIForm>(form));
  return form;
}

void UIManager::LoadUIToCurrentCache(const std::string& uiFormName) {
  // A form already in the set is neither listed twice nor displayed again.
  if (Lookup(_DicCurrentShowUIForms, uiFormName)) return;
  BaseUIForm* form = Lookup(_DicALLUIForms, uiFormName);
  if (!form) return;
  _DicCurrentShowUIForms.emplace_back(uiFormName, Ref<BaseUIForm>(form));
  form->Display();
}

void UIManager::PushUIFormToStack(const std::string& uiFormName) {
  // The covered form is frozen but keeps its place. With A on the stack, showing B freezes A and
  // leaves A, B; popping B hides it and redisplays A.
  if (!_StaCurrentUIForms.empty())
    if (BaseUIForm* top = _StaCurrentUIForms.back().Get()) top->Freeze();
  BaseUIForm* form = Lookup(_DicALLUIForms, uiFormName);
  if (!form) {
    Log::Error("baseUIForm==null,Please Check, 参数 uiFormName=" + uiFormName);
    return;
  }
  form->Display();
  _StaCurrentUIForms.emplace_back(form);
}

void UIManager::EnterUIFormsAndHideOther(const std::string& uiFormName) {
  if (uiFormName.empty()) return;
  if (BaseUIForm* shown = Lookup(_DicCurrentShowUIForms, uiFormName)) {
    shown->Display();
    // The form leaves the set so that the loop below does not hide it, and is appended again at
    // the end. With A and B shown, opening B hides A and leaves A, B.
    Erase(_DicCurrentShowUIForms, uiFormName);
  }
  // Hidden forms stay listed, here and on the stack; that is how ExitUIFormsAndDisplayOther knows
  // what to bring back. Both loops use copies because Hiding runs form code that may change the
  // lists.
  for (const auto& [name, f] : FormList(_DicCurrentShowUIForms))
    if (BaseUIForm* form = f.Get()) form->Hiding();
  for (const auto& f : std::vector<Ref<BaseUIForm>>(_StaCurrentUIForms))
    if (BaseUIForm* form = f.Get()) form->Hiding();
  BaseUIForm* form = Lookup(_DicALLUIForms, uiFormName);
  if (!form) return;
  _DicCurrentShowUIForms.emplace_back(uiFormName, Ref<BaseUIForm>(form));
  form->Display();
}

void UIManager::ExitUIForms(const std::string& uiFormName) {
  BaseUIForm* form = Lookup(_DicCurrentShowUIForms, uiFormName);
  if (!form) return;
  form->Hiding();
  Erase(_DicCurrentShowUIForms, uiFormName);
}

void UIManager::PopUIForms() {
  if (_StaCurrentUIForms.size() >= 2) {
    Ref<BaseUIForm> top = _StaCurrentUIForms.back();
    // The entry is removed before Hiding runs, so code called from there already sees the stack
    // without this form.
    _StaCurrentUIForms.pop_back();
    if (BaseUIForm* f = top.Get()) f->Hiding();
    if (BaseUIForm* next = _StaCurrentUIForms.back().Get()) next->Redisplay();
  } else if (_StaCurrentUIForms.size() == 1) {
    Ref<BaseUIForm> top = _StaCurrentUIForms.back();
    _StaCurrentUIForms.pop_back();
    if (BaseUIForm* f = top.Get()) f->Hiding();
  }
}

void UIManager::ExitUIFormsAndDisplayOther(const std::string& uiFormName) {
  if (uiFormName.empty()) return;
  BaseUIForm* form = Lookup(_DicCurrentShowUIForms, uiFormName);
  // A form that is not in the shown set ends here, so closing it twice does not redisplay the
  // others again.
  if (!form) return;
  form->Hiding();
  Erase(_DicCurrentShowUIForms, uiFormName);
  // Brings back what stayed listed: first the shown set in insertion order, then the stack from
  // the bottom up.
  for (const auto& [name, f] : FormList(_DicCurrentShowUIForms))
    if (BaseUIForm* other = f.Get()) other->Redisplay();
  for (const auto& f : std::vector<Ref<BaseUIForm>>(_StaCurrentUIForms))
    if (BaseUIForm* other = f.Get()) other->Redisplay();
}

}  // namespace tiptoe
