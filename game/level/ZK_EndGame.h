#pragma once
// Marks a floor's exit. Below it lie the exit trigger volumes on the layer
// "EndGame", named "Forward", "Right" or "Left" by the side from which the
// agent turns into the exit.
//
// An exit may stay shut until every guard of its floor is down (the floors
// where clearing the guards is the goal): its trigger volumes are off and a
// bar ("Bar") stands across the arch until the last guard dies.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class ZK_GuardManager;

class ZK_EndGame : public Component {
  TIPTOE_COMPONENT(ZK_EndGame)

 public:
  /// Template setting: the exit opens only once every guard of the floor is dead.
  bool _opensWhenGuardsDown = false;

  /// At floor set-up, after the guards: shuts the exit when it waits for them.
  void Init(const ZK_GuardManager* guards);
  /// Each Playing frame after the guards: opens a shut exit once none stands.
  void DoUpdate(const ZK_GuardManager* guards);
  bool IsOpen() const { return _open; }

 private:
  void SetOpen(bool open);
  bool _open = true;
};

}  // namespace tiptoe
