#pragma once
// A laser emitter: one deadly beam and two drawn guide beams. Its held switch
// retracts the beams (they are harmless while retracted) and they grow back
// `_closeDur` seconds after the last body leaves the switch, deadly from the
// first frame of the extension.
#include "engine/render/LineRenderer.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class MC_Infrare_Line;
class MC_Switch_Infrare;

class ZK_Prop_Infrared : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_Infrared)

 public:
  Ref<MC_Infrare_Line> _line;
  Ref<LineRenderer> _guideLine1;
  Ref<Transform> _guideEndPos1;
  Ref<Transform> _guideTarget1;
  Ref<LineRenderer> _guideLine2;
  Ref<Transform> _guideEndPos2;
  Ref<Transform> _guideTarget2;
  Ref<GameObject> _StartEffectRoot;
  Ref<GameObject> _EndEffectRoot;
  Ref<MC_Switch_Infrare> _switch;
  float _closeDur = 0;
  Ref<LineRenderer> _guideLine1_2;
  Ref<LineRenderer> _guideLine2_2;
  Ref<Transform> _traLightPoint1;
  Ref<Transform> _traLightPoint2;
  float _lightPMoveTimer = 0;
  float _lightPMoveDur = 0;
  float _actionDur = 0.2f;
  bool _isOn = false;

  void Init() override;
  void DoUpdate(float dt) override;
  /// Every rendered frame: the light dots run along the guide beams.
  void Update() override;

  /// Retract the beams (the switch is held).
  void TurnOn();
  /// Extend them again.
  void TurnOff();

 private:
  void SetLine();
  void DrawGuides();
  void ShowGlow();
  Routine MoveGuides(bool retract);
  RoutineId _guideMove;
};

/// Draws `a` and `b` (either may be empty) from `from` to `to` in world space.
void DrawSegment(LineRenderer* a, LineRenderer* b, const Vec3& from, const Vec3& to);

}  // namespace tiptoe
