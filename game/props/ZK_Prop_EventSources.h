#pragma once
// Cover and noise: glass that shatters when something fast enough hits it,
// decorations the agent bumps into, invisible guard triggers, the roof that
// turns see-through over the agent, and the camouflage pick-up. Glass,
// decorations and guard triggers wake the guards waiting for them.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/guards/IRegisterEventTarget.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class Material;
class ZK_GuardBase;

class ZK_Prop_Glass : public ZK_PropBase, public IRegisterEventTarget {
  TIPTOE_COMPONENT(ZK_Prop_Glass)

 public:
  Ref<GameObject> wall;
  Ref<GameObject> BrokenWall;
  Ref<Collider> _coll;
  float breakingSpeed = 6;
  std::vector<Ref<ZK_GuardBase>> guardList;

  void Init() override;
  void RegisterEventTarget(ZK_GuardBase* guard) override;
  void OnTriggerEnter(Collider* other) override;
};

class ZK_Prop_Decorate : public ZK_PropBase, public IRegisterEventTarget {
  TIPTOE_COMPONENT(ZK_Prop_Decorate)

 public:
  std::vector<Ref<ZK_GuardBase>> guardList;

  /// A pushed decoration must be able to break glass: it carries a speed meter.
  void Awake() override;
  void RegisterEventTarget(ZK_GuardBase* guard) override;
  void OnCollisionEnter(const Collision& collision) override;
};

class ZK_Prop_GuardTrigger : public ZK_PropBase, public IRegisterEventTarget {
  TIPTOE_COMPONENT(ZK_Prop_GuardTrigger)

 public:
  std::vector<Ref<ZK_GuardBase>> guardList;

  void RegisterEventTarget(ZK_GuardBase* guard) override;
  void OnTriggerEnter(Collider* other) override;
};

class ZK_Prop_HouseTop : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_HouseTop)

 public:
  float alpha = 0.1f;
  float durTime = 0.2f;
  std::string _showM;  ///< resource path of the opaque material
  std::string _hideM;  ///< resource path of the fading material (honours "_Color" alpha)
  Ref<MeshRenderer> _mesh;
  Color _CurColor = Color::White();

  void Init() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  Routine Fade(float targetAlpha, bool restoreOpaque);
  std::shared_ptr<Material> _show, _hide;
  RoutineId _fade;
};

class ZK_Prop_Camouflage : public ZK_PropBase {
  TIPTOE_COMPONENT(ZK_Prop_Camouflage)

 public:
  void Init() override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace tiptoe
