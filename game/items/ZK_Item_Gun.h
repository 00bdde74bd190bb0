#pragma once
// The gun: drawn on use, it waits until a living guard stands within range
// with a clear line from the agent, then the agent shoots the nearest one
// (on equal distance the earlier in the floor's guard list) and the gun's
// cool-down starts.
#include <span>

#include "engine/core/Ref.h"
#include "engine/math/MathUtil.h"
#include "game/items/ZK_ItemBase.h"

namespace tiptoe {

class ZK_GuardBase;

class ZK_Item_Gun : public ZK_ItemBase {
 public:
  void Init(float range) { _range = range; }
  bool DoUpdate(float dt) override;
  void DoEnter() override;
  void DoExit() override {}

  /// The guard the agent at `agentPos` (with its up `agentUp`) would shoot:
  /// alive, within `range`, and the first thing a ray from agentPos towards
  /// its body raised by agentUp meets is on the "Guard" layer (the agents'
  /// own layer aside). None when no guard qualifies.
  static ZK_GuardBase* FindTarget(std::span<const Ref<ZK_GuardBase>> guards, const Vec3& agentPos,
                                  const Vec3& agentUp, float range);

  /// Reach in world units.
  float _range = 0;
};

}  // namespace tiptoe
