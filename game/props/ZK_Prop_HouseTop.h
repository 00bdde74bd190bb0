#pragma once
// The roof that turns see-through while the agent is under it.
#include <memory>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/props/ZK_PropBase.h"

namespace tiptoe {

class Material;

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

}  // namespace tiptoe
