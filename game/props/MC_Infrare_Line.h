#pragma once
// The laser's deadly beam: a thin box volume from the emitter to the moving
// end, kept the length of the drawn segment while it retracts and grows.
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class ZK_Prop_Infrared;

class MC_Infrare_Line : public Component {
  TIPTOE_COMPONENT(MC_Infrare_Line)

 public:
  Ref<Transform> _endPos;
  Ref<Transform> _target;
  Ref<Transform> _traLightPoint;
  Ref<ZK_Prop_Infrared> _infrared;
  Ref<BoxCollider> _lineColl;
  Ref<LineRenderer> _line;
  Ref<LineRenderer> _line2;
  bool _isOn = false;
  float _lightPMoveTimer = 0;
  float _lightPMoveDur = 0;

  void Init(ZK_Prop_Infrared* owner);
  void DoUpdate(float dt);
  void Update() override;
  void TurnOn();
  void TurnOff();

  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider* other) override;

 private:
  Routine Stroke(bool retract);
  void Draw();
  void Touched(GameObject* other);
  float ActionDur() const;
  RoutineId _stroke;
};

}  // namespace tiptoe
