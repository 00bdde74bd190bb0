#pragma once
// The fan's wind zone: a trigger volume that stretches from the fan to its end
// marker and pushes the bodies in it while the fan is on.
#include "engine/physics/BoxCollider.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class ZK_Prop_Blower;

class MC_Trigger_Blower : public Component {
  TIPTOE_COMPONENT(MC_Trigger_Blower)

 public:
  Ref<BoxCollider> _trigger;
  Ref<Transform> _end;
  Ref<ZK_Prop_Blower> _blower;
  Vec3 _endLocalPos{0};

  void Init(ZK_Prop_Blower* blower);
  /// Every rendered frame: the wind reaches a moving end marker.
  void Update() override;
  void OnTriggerStay(Collider* other) override;

 private:
  void Resize();
};

}  // namespace tiptoe
