#pragma once
// The root of a level floor template: places the agents on their spawn points,
// shows or hides the optional pickups, finds and starts the floor's prop and
// guard managers (props first), and on the last level of a chapter puts the
// chapter's boss at the exit.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/level/SLevelInfo.h"
#include "game/props/ZK_PropManager.h"

namespace tiptoe {

class Animator;
struct Bounds;
class MeshRenderer;
class Rigidbody;
class ZK_EndGame;
class ZK_GuardManager;
class ZK_PropManager;

class ZK_FloorData : public Component {
  TIPTOE_COMPONENT(ZK_FloorData)

 public:
  /// Local position of the boss under the exit.
  static constexpr Vec3 kBossOffset{0, 4.5f, -1.5f};
  /// Pull towards the floor on a boss, every frame.
  static constexpr float kBossPull = 20;

  Ref<Transform> SpwanPos;
  /// Agent 2's spawn point in mirror levels; without one it stands at (0, 1, 0).
  Ref<Transform> SpwanPos2;
  /// A template setting nothing reads.
  bool _isXReverse = false;
  Ref<ZK_EndGame> _endGame;
  /// Found among the floor's children at set-up; either may be absent.
  Ref<ZK_PropManager> _propManager;
  Ref<ZK_GuardManager> _guardManager;
  Ref<Rigidbody> _guideBoss;
  Ref<Animator> _guideBossAnim;
  std::vector<Ref<MeshRenderer>> _groundMeshRendererList;
  int curGroundIndex = 0;

  /// Set-up with the chosen level record, once, right after the floor is placed.
  void Init(const SLevelInfo& levelInfo);
  /// Per frame of Playing: props first, then guards, each when present.
  void DoUpdate(float dt);
  /// Knocks the boss over (0.4 s into the agent's pass animation).
  void HitBoss();

  /// The pull on a knocked-over boss, in every game state.
  void Update() override;

  /// The world box of what the floor is built of (ground, walls, exits,
  /// moving pieces), without its props, guards or the agent on it; false when
  /// it has nothing drawn.
  bool Extent(Bounds& out) const;

 private:
  void PlaceBoss();
};

}  // namespace tiptoe
