/*
 * Puts a coloured mask panel behind the form being shown and fades it in or out. Opening reorders
 * the siblings and starts a fade towards the colour for the requested type; cancelling either
 * moves the mask under the last remaining pop-up or fades it away. One routine handle and a flag
 * are shared by both fades, so the old fade is stopped before a new one starts. The canvas must
 * exist before this wakes, because its nodes are looked up only then.
 */
#include "game/SUIFW/UIMaskMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/SUIFW/NodeHelper.h"
#include "game/SUIFW/SysDefine.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/SingletonRegistry.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(UIMaskMgr, nullptr)

UIMaskMgr* UIMaskMgr::GetInstance() {
  if (!_Instance) {
    static bool signedUp = false;
    if (!signedUp) {
      signedUp = true;
      SingletonRegistry::AddPermanent([] { _Instance = nullptr; });
    }
    GameObject::Create("_UIMaskMgr")->AddComponent<UIMaskMgr>();
  }
  return _Instance;
}

UIMaskMgr::~UIMaskMgr() {
  if (_Instance == this) _Instance = nullptr;
}

void UIMaskMgr::Awake() {
  // GetInstance returns this pointer right after adding the component, so it has to be set here.
  _Instance = this;
  GameObject* root = NodeHelper::FindWithTag(SysDefine::SYS_TAG_CANVAS);
  _GoCanvasRoot = root;
  if (root) {
    _TraUIScriptsNode = NodeHelper::FindTheChildNode(root, SysDefine::SYS_SCRIPTMANAGER_NODE);
    if (_TraUIScriptsNode) NodeHelper::AddChildNodeToParentNode(_TraUIScriptsNode.Get(), transform());
    _GoTopPanel = root;
    if (Transform* mask = NodeHelper::FindTheChildNode(root, "_UIMaskPanel")) _GoMaskPanel = mask->gameObject();
  }
  GameObject* cam = NodeHelper::FindWithTag("_TagUICamera");
  _UICamera = cam ? cam->GetComponent<Camera>() : nullptr;
  if (!_UICamera) {
    Log::Error("UIMaskMgr/Start()/UI_Camera is Null!,Please Check! ");
  } else {
    // Saved once as the value that CancelMaskWindow returns to. Without a camera the depth is
    // never changed.
    _OriginalUICameralDepth = _uiCameraDepth;
  }
}

Color UIMaskMgr::maskColor() const {
  GameObject* panel = _GoMaskPanel.Get();
  Image* image = panel ? panel->GetComponent<Image>() : nullptr;
  // Without a panel or image the colour reads as clear, so callers need no check.
  return image ? image->color : Color::Clear();
}

void UIMaskMgr::SetMaskColor(const Color& c) {
  GameObject* panel = _GoMaskPanel.Get();
  if (Image* image = panel ? panel->GetComponent<Image>() : nullptr) image->color = c;
}

void UIMaskMgr::StopFade() {
  if (_fading) StopRoutine(_fade);
  _fading = false;
}

void UIMaskMgr::SetMaskWindow(GameObject* goDisplayUIForms, float time, UIFormLucenyType lucenyType) {
  if (GameObject* top = _GoTopPanel.Get()) top->transform()->SetAsLastSibling();
  GameObject* panel = _GoMaskPanel.Get();
  switch (lucenyType) {
    case UIFormLucenyType::Lucency:
    case UIFormLucenyType::Translucence:
    case UIFormLucenyType::ImPenetrable: {
      if (panel) panel->SetActive(true);
      StopFade();
      Color target = lucenyType == UIFormLucenyType::Lucency ? color1
                     : lucenyType == UIFormLucenyType::Translucence ? color2 : color3;
      // Set before the start because the routine clears it when done. A negative time skips its
      // loop, and setting the flag afterwards could mark a finished fade as running.
      _fading = true;
      _fade = StartRoutine(OpenMask(time, target));
      break;
    }
    case UIFormLucenyType::Pentrate:
      if (panel && panel->activeSelf()) panel->SetActive(false);
      break;
  }
  // Mask first, form second: the order puts the form in front when both share a parent. From A,
  // mask, B, showing A gives B, mask, A, so B ends up behind the mask.
  if (panel) panel->transform()->SetAsLastSibling();
  if (goDisplayUIForms) goDisplayUIForms->transform()->SetAsLastSibling();
  if (_UICamera) _uiCameraDepth += 100;
}

void UIMaskMgr::CancelMaskWindow(float time, bool b) {
  if (GameObject* top = _GoTopPanel.Get()) top->transform()->SetAsFirstSibling();
  BaseUIForm* last = UIManager::existing() ? UIManager::existing()->ReturnPopRootLastActiveUI() : nullptr;
  // Another active pop-up that wants a visible mask keeps it; with none left, or one of type
  // Lucency, the mask fades out.
  if (last && last->CurrentUIType().UIForm_LucencyType != UIFormLucenyType::Lucency) {
    if (GameObject* panel = _GoMaskPanel.Get()) panel->transform()->SetAsLastSibling();
    // Whatever the remaining pop-up asked for, it is shown over the dark mask.
    SetMaskColor(color3);
    last->transform()->SetAsLastSibling();
  } else {
    StopFade();
    _fading = true;
    // The current colour is read now, so a close that interrupts an opening fade continues from
    // what is on screen instead of jumping.
    _fade = StartRoutine(CloseMask(time, maskColor(), b));
  }
  // Goes straight back to the saved depth, however many windows added 100 to it.
  if (_UICamera) _uiCameraDepth = _OriginalUICameralDepth;
}

Routine UIMaskMgr::OpenMask(float time, Color targetColor) {
  float t = 0;
  // With time 0 the body still runs once, and the factor 1 sets the target at once without
  // dividing by zero.
  while (t <= time) {
    t += Time::deltaTime();
    SetMaskColor(Color::Lerp(color1, targetColor, time > 0 ? t / time : 1));
    co_await WaitNextFrame{};
  }
  _fading = false;
}

Routine UIMaskMgr::CloseMask(float time, Color curColor, bool b) {
  float t = 0;
  while (t <= time) {
    t += Time::deltaTime();
    SetMaskColor(Color::Lerp(curColor, color1, time > 0 ? t / time : 1));
    co_await WaitNextFrame{};
  }
  // The panel stays active through the fade, as hiding it earlier would cut the fade off; b
  // decides whether it remains active.
  if (GameObject* panel = _GoMaskPanel.Get()) panel->SetActive(b);
  // Tells StopFade that there is no running routine left to stop.
  _fading = false;
}

}  // namespace tiptoe
