#pragma once
// Small rules shared by the props: which layer touched a volume, and what
// "ending the level" means.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "game/core/EDeathCause.h"

namespace tiptoe {

class Collider;
class ZK_GuardBase;

/// The layer number of a name from the layer table, looked up once per name.
int LayerOf(std::string_view name);
bool IsOnLayer(const GameObject* go, std::string_view layerName);
inline bool IsOnLayer(const Component* c, std::string_view layerName) {
  return c && IsOnLayer(c->gameObject(), layerName);
}

/// A hazard touched the agent: the run fails by `cause` (only while Playing).
/// Lasers and power grids say so in the debug log.
void EndLevelByHazard(EDeathCause cause);
/// Whether `where` (world position, where the agent sank below the floor) lies in a trap door of the current floor.
bool FellThroughTrapDoor(const Vec3& where);

/// The game is in its Playing state.
bool IsPlaying();
/// The guards of the current floor into `out` (emptied first; empty without a floor).
void CurrentGuards(std::vector<ZK_GuardBase*>& out);
/// The current floor's rotation (the floor can be turned as a whole).
Quat CurrentFloorRotation();

/// Whether `go` is the pushable object that blinds and stops the guard it runs
/// into: named "M_push_04", or tagged so. Content names its crate "M_push_04",
/// but a floor renames every instance it places (so switches and guards can
/// refer to each crate), so the template also carries the name as its tag.
bool IsPushObject(const GameObject* go);

/// Whether `go` is the second agent's own object (mirror levels), so the
/// reaction is played by the agent who touched the prop.
bool IsSecondAgent(const GameObject* go);
/// Whether `go` is the first agent's own object.
bool IsFirstAgent(const GameObject* go);

/// Sets the local height of `c`'s parent to 0, so a pick-up placed through its
/// parent stands on the floor.
void FlattenParent(Component* c);

}  // namespace tiptoe
