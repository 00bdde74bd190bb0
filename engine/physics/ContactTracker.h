#pragma once
// Internal to engine/physics: the touching collider pairs from one step to the
// next, and the trigger and collision events that follow from them.
//
// After a step Collect() reads Bullet's contact manifolds: a pair seen for the
// first time enters, a pair seen again stays, a pair no longer seen exits.
// Dispatch() then calls the components of both sides. A collider leaving
// physics (disabled, deactivated, destroyed) ends its pairs at once through
// EndPairsOf(), which sends the exit events right away.
//
// Events reach every component of the collider's object and of its rigid
// body's object (once when they are the same), as long as that object is
// active in the hierarchy.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collision.h"

class btDispatcher;

namespace tiptoe {

struct ColliderState;
struct BodyState;

class ContactTracker {
 public:
  /// Contacts closer than this count as touching (world units); trigger
  /// volumes need a real overlap.
  static constexpr float kContactOffset = 0.01f;

  /// Reads the manifolds of the step just taken and queues the events.
  void Collect(btDispatcher& dispatcher);
  /// Delivers the queued events in order: enters and stays as the pairs were
  /// found, then exits.
  void Dispatch();
  /// Ends every pair of `collider` and delivers their exit events now.
  void EndPairsOf(ColliderState* collider);
  /// True while events are being delivered (states must then outlive the call).
  bool dispatching() const { return _depth > 0; }
  /// Number of pairs touching now.
  size_t pairCount() const;
  /// Forgets every pair without any event (teardown).
  void Clear();

 private:
  enum class Kind : unsigned char { Enter, Stay, Exit };
  struct RawContact {
    Vec3 point;
    Vec3 normal;  // towards pair side a
    float separation;
  };
  struct Pair {
    ColliderState* a = nullptr;  // lower serial
    ColliderState* b = nullptr;
    bool trigger = false;
    bool dead = false;
    uint64_t entered = 0;  // step the pair began
    uint64_t seen = 0;     // last step it was found touching
    std::vector<RawContact> contacts;
    Collision view;        // what the receiving side is handed, rebuilt per delivery
  };
  struct Event {
    uint64_t key;
    Kind kind;
  };

  void Deliver(Pair& pair, Kind kind);
  void DeliverSide(Pair& pair, Kind kind, bool sideA);
  void EraseDead();
  /// The pair for a new key, from the pool of spare nodes, so bodies that keep
  /// touching and parting do not allocate.
  std::unordered_map<uint64_t, Pair>::iterator NewPair(uint64_t key);
  /// Grows the pool (and every list sized by the number of pairs) by as many
  /// pairs as are in use, at least kPoolChunk: a steady frame never finds it
  /// empty, however many pairs a level keeps touching at once.
  void GrowPool();

  std::unordered_map<uint64_t, Pair> _pairs;
  std::vector<std::unordered_map<uint64_t, Pair>::node_type> _spare;  ///< pooled pairs, storage kept
  size_t _pooled = 0;  ///< pairs made so far, in use or spare
  std::vector<Event> _events;
  std::vector<uint64_t> _scratchKeys;
  std::vector<Pair*> _ended;  ///< EndPairsOf's list; nested calls append behind their caller's part
  uint64_t _step = 0;
  int _depth = 0;
};

}  // namespace tiptoe
