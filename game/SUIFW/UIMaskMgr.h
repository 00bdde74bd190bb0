#pragma once
// The mask window: a full-screen image ("_UIMaskPanel" below the root
// canvas) drawn just under the pop-up form being shown, fading to the
// colour of the form's mask kind, and back to transparent when the last
// masked pop-up closes. One fade runs at a time.
//
// The UI camera's depth is kept here as a number: our renderer draws the UI
// over the world in its own pass, so the depth has nothing to reorder; it is
// raised by 100 while a mask is open and restored on close, as callers expect.
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/SUIFW/UIType.h"

namespace tiptoe {

class Camera;
class Image;

class UIMaskMgr : public Component {
  TIPTOE_COMPONENT(UIMaskMgr)

 public:
  /// The manager, created on first call on a new object "_UIMaskMgr".
  static UIMaskMgr* GetInstance();
  ~UIMaskMgr() override;

  /// Opening a masked form: the mask fades in over `time` seconds under `goDisplayUIForms`.
  void SetMaskWindow(GameObject* goDisplayUIForms, float time, UIFormLucenyType lucenyType);
  /// Closing: the mask goes back under the last masked pop-up still open, or fades out.
  void CancelMaskWindow(float time, bool b);

  GameObject* maskPanel() const { return _GoMaskPanel.Get(); }
  Color maskColor() const;
  Camera* uiCamera() const { return _UICamera.Get(); }
  float uiCameraDepth() const { return _uiCameraDepth; }

  const Color color1{0, 0, 0, 0};
  const Color color2{0.8627451f, 0.8627451f, 0.8627451f, 0.19607843f};
  const Color color3{0, 0, 0, 0.8f};

  void Awake() override;

 private:
  Routine OpenMask(float time, Color targetColor);
  Routine CloseMask(float time, Color curColor, bool b);
  void SetMaskColor(const Color& c);
  void StopFade();

  Ref<GameObject> _GoCanvasRoot;
  Ref<Transform> _TraUIScriptsNode;
  Ref<GameObject> _GoTopPanel;
  Ref<GameObject> _GoMaskPanel;
  Ref<Camera> _UICamera;
  float _OriginalUICameralDepth = 0;
  float _uiCameraDepth = 0;
  RoutineId _fade{};
  bool _fading = false;

  static inline UIMaskMgr* _Instance = nullptr;
};

}  // namespace tiptoe
