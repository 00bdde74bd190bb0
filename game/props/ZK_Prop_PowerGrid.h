#pragma once
// A power grid: three drawn wires and one deadly line between two posts,
// switched live and dead by a toggle switch. It ends the run when the agent
// touches the line and throws guards that walk into it.
#include "engine/render/LineRenderer.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class MC_PowerGrid_Line;
class MC_Switch_PowerGrid;

class ZK_Prop_PowerGrid : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_PowerGrid)

 public:
  Ref<LineRenderer> _guideLine1;
  Ref<Transform> _guideTarget1;
  Ref<LineRenderer> _guideLine2;
  Ref<Transform> _guideTarget2;
  Ref<LineRenderer> _guideLine3;
  Ref<Transform> _guideTarget3;
  Ref<Transform> _effect1;
  Ref<Transform> _effect2;
  Ref<Transform> _effect3;
  Ref<GameObject> _lineRoot;
  Ref<GameObject> _StartEffectRoot;
  Ref<GameObject> _EndEffectRoot;
  Ref<MC_Switch_PowerGrid> _switch;
  Ref<MC_PowerGrid_Line> _line;
  Ref<LineRenderer> _guideLine1_2;
  Ref<LineRenderer> _guideLine2_2;
  Ref<LineRenderer> _guideLine3_2;
  bool _isOn = false;

  void Init() override;
  void DoUpdate(float dt) override;
  void SwitchLine();

 private:
  void SetLine();
  void DrawWires();
  void ShowLive();
};

}  // namespace tiptoe
