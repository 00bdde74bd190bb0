#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {
namespace {

// A pair's contacts are those of its manifolds (Bullet keeps four points in
// one); room for two manifolds is made when the pair is pooled.
constexpr size_t kContactsPerPair = 8;
constexpr size_t kPoolChunk = 32;

// The lower serial must come first, or the same two colliders would get two keys. Serials 3 and 7
// give 3 in the high half and 7 in the low half.
uint64_t PairKey(const ColliderState* a, const ColliderState* b) {
  return (static_cast<uint64_t>(a->serial) << 32) | b->serial;
}

// The collider a manifold point belongs to: the object's own collider, or the
// compound child the point names.
ColliderState* Resolve(const btCollisionObject* object, int index) {
  auto* info = static_cast<PhysicsObjectInfo*>(object->getUserPointer());
  if (!info) return nullptr;
  if (info->single) return info->single;
  BodyState* body = info->owner;
  if (!body) return nullptr;
  if (index >= 0 && index < static_cast<int>(body->parts.size())) return body->parts[index];
  // An index outside the parts list is still unambiguous when the body has a single part;
  // otherwise the point is dropped.
  return body->parts.size() == 1 ? body->parts[0] : nullptr;
}

// Accepts a null object, which is how DeliverSide() skips the body's object when there is none or
// it is the collider's own.
template <class F>
void ForEachComponent(GameObject* go, F&& call) {
  if (!go || !go->activeInHierarchy()) return;
  // Handlers may add components; index afresh each time.
  for (size_t i = 0; i < go->components().size(); ++i) call(go->components()[i].get());
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
  // Steps count from 1, so the 0 in a fresh pair's `seen` never matches and its first point always
  // queues an event.
  ++_step;
  _events.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int count = manifold->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& pt = manifold->getContactPoint(j);
      ColliderState* c0 = Resolve(o0, pt.m_index0);
      ColliderState* c1 = Resolve(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // One trigger side makes the whole pair a trigger pair. At a gap of 0.005 a solid pair
      // already touches, while a trigger pair does not.
      bool trigger = c0->trigger || c1->trigger;
      // Distances are those found before the solver moved the bodies: a
      // point the solver pushed on (a body landing this step) touches now.
      if (trigger ? pt.getDistance() > 0.f : pt.getDistance() > kContactOffset && !(pt.getAppliedImpulse() > 0.f))
        continue;
      // m_normalWorldOnB points from body 1 towards body 0.
      Vec3 normalTo0 = ToVec3(pt.m_normalWorldOnB);
      // Side a is the lower serial whatever order Bullet reports. If body 0 has serial 7 and body
      // 1 has 3, they swap, and the stored normal is negated so that it still points towards a.
      bool swap = c0->serial > c1->serial;
      ColliderState* a = swap ? c1 : c0;
      ColliderState* b = swap ? c0 : c1;
      uint64_t key = PairKey(a, b);
      auto it = _pairs.find(key);
      const bool inserted = it == _pairs.end();
      if (inserted) it = NewPair(key);
      Pair& pair = it->second;
      if (inserted) {
        pair.a = a;
        pair.b = b;
        pair.trigger = trigger;
        pair.entered = _step;
      }
      // Runs at the pair's first accepted point of the step: old contacts go and one event is
      // queued, however many points or manifolds follow.
      if (pair.seen != _step) {
        pair.seen = _step;
        pair.contacts.clear();
        _events.push_back({key, pair.entered == _step ? Kind::Enter : Kind::Stay});
      }
      if (!trigger) {
        Vec3 p = (ToVec3(pt.getPositionWorldOnA()) + ToVec3(pt.getPositionWorldOnB())) * 0.5f;
        pair.contacts.push_back({p, swap ? -normalTo0 : normalTo0, pt.getDistance()});
      }
    }
  }
  // What was not stamped this step has parted. The map has no defined order, so the keys are
  // sorted to make the exit order repeatable.
  _scratchKeys.clear();
  for (const auto& [key, pair] : _pairs)
    if (!pair.dead && pair.seen != _step) _scratchKeys.push_back(key);
  std::sort(_scratchKeys.begin(), _scratchKeys.end());
  for (uint64_t key : _scratchKeys) _events.push_back({key, Kind::Exit});
}

void ContactTracker::Dispatch() {
  ++_depth;
  for (size_t i = 0; i < _events.size(); ++i) {
    Event e = _events[i];
    auto it = _pairs.find(e.key);
    // A handler may have ended the pair already (and sent its exit).
    if (it == _pairs.end() || it->second.dead) continue;
    // Marked before delivery, so a handler that removes one of the colliders cannot trigger a
    // second exit through EndPairsOf().
    if (e.kind == Kind::Exit) it->second.dead = true;
    Deliver(it->second, e.kind);
  }
  _events.clear();
  --_depth;
  if (_depth == 0) EraseDead();
}

void ContactTracker::EndPairsOf(ColliderState* collider) {
  // An exit handler may end the pairs of another collider: that call appends
  // to the list behind this one's part and trims it back before returning.
  const size_t first = _ended.size();
  for (auto& [key, pair] : _pairs)
    if (!pair.dead && (pair.a == collider || pair.b == collider)) {
      pair.dead = true;
      _ended.push_back(&pair);
    }
  const size_t last = _ended.size();
  if (last == first) return;
  std::sort(_ended.begin() + static_cast<std::ptrdiff_t>(first), _ended.end(),
            [](const Pair* x, const Pair* y) { return PairKey(x->a, x->b) < PairKey(y->a, y->b); });
  ++_depth;
  for (size_t i = first; i < last; ++i) Deliver(*_ended[i], Kind::Exit);
  --_depth;
  _ended.resize(first);
  if (_depth == 0) EraseDead();
}

void ContactTracker::Deliver(Pair& pair, Kind kind) {
  // Side a, the lower serial, is told first.
  DeliverSide(pair, kind, true);
  // A handler on the first side may have ended the pair; its exit went out then.
  if (pair.dead && kind != Kind::Exit) return;
  DeliverSide(pair, kind, false);
}

void ContactTracker::DeliverSide(Pair& pair, Kind kind, bool sideA) {
  ColliderState* self = sideA ? pair.a : pair.b;
  ColliderState* other = sideA ? pair.b : pair.a;
  Collider* selfCollider = self->collider;
  Collider* otherCollider = other->collider;
  GameObject* first = selfCollider->gameObject();
  // A collider below its body in the hierarchy notifies both objects; when both are the same
  // object, the second is dropped so that its components are called once.
  GameObject* second = self->owner ? self->owner->rigidbody->gameObject() : nullptr;
  if (second == first) second = nullptr;

  if (pair.trigger) {
    auto call = [&](Component* c) {
      switch (kind) {
        case Kind::Enter: c->OnTriggerEnter(otherCollider); break;
        case Kind::Stay: c->OnTriggerStay(otherCollider); break;
        case Kind::Exit: c->OnTriggerExit(otherCollider); break;
      }
    };
    ForEachComponent(first, call);
    ForEachComponent(second, call);
    return;
  }

  // Exits carry no contacts; they get a collision of their own so a nested
  // exit never rewrites the view an outer handler is reading.
  Collision exitView;
  Collision& view = kind == Kind::Exit ? exitView : pair.view;
  Rigidbody* otherBody = other->owner ? other->owner->rigidbody : nullptr;
  view.collider = otherCollider;
  view.rigidbody = otherBody;
  view.gameObject = otherCollider->gameObject();
  view.transform = otherBody ? otherBody->transform() : otherCollider->transform();
  Vec3 selfVelocity = self->owner ? self->owner->stepVelocity : Vec3(0);
  Vec3 otherVelocity = other->owner ? other->owner->stepVelocity : Vec3(0);
  // The sign depends on the receiver: a body falling at (0, -5, 0) onto static ground sees (0, 5,
  // 0), and the ground sees (0, -5, 0).
  view.relativeVelocity = otherVelocity - selfVelocity;
  view.contacts.clear();
  // Stored normals point towards side a, so side b gets them negated.
  if (kind != Kind::Exit)
    for (const RawContact& rc : pair.contacts)
      view.contacts.push_back({rc.point, sideA ? rc.normal : -rc.normal, rc.separation, selfCollider, otherCollider});

  auto call = [&](Component* c) {
    switch (kind) {
      case Kind::Enter: c->OnCollisionEnter(view); break;
      case Kind::Stay: c->OnCollisionStay(view); break;
      case Kind::Exit: c->OnCollisionExit(view); break;
    }
  };
  ForEachComponent(first, call);
  ForEachComponent(second, call);
}

void ContactTracker::EraseDead() {
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    if (!it->second.dead) {
      ++it;
      continue;
    }
    // Extracting a node invalidates its iterator, so the successor is taken first.
    auto next = std::next(it);
    _spare.push_back(_pairs.extract(it));
    it = next;
  }
}

void ContactTracker::GrowPool() {
  const size_t more = std::max(kPoolChunk, _pooled);
  _pooled += more;
  _spare.reserve(_pooled);
  // Nodes are made in a map of their own and carried over: the types match.
  std::unordered_map<uint64_t, Pair> maker;
  for (size_t i = 0; i < more; ++i) {
    auto node = maker.extract(maker.try_emplace(i).first);
    node.mapped().contacts.reserve(kContactsPerPair);
    node.mapped().view.contacts.reserve(kContactsPerPair);
    _spare.push_back(std::move(node));
  }
  _pairs.reserve(_pooled);
  // A step queues at most an enter or stay and an exit per pair.
  _events.reserve(2 * _pooled);
  _scratchKeys.reserve(_pooled);
  _ended.reserve(_pooled);
}

std::unordered_map<uint64_t, ContactTracker::Pair>::iterator ContactTracker::NewPair(uint64_t key) {
  if (_spare.empty()) GrowPool();
  auto node = std::move(_spare.back());
  _spare.pop_back();
  node.key() = key;
  Pair& p = node.mapped();
  p.a = p.b = nullptr;
  p.trigger = p.dead = false;
  p.entered = p.seen = 0;
  p.contacts.clear();
  p.view.contacts.clear();
  return _pairs.insert(std::move(node)).position;
}

size_t ContactTracker::pairCount() const {
  // Dead pairs can linger in the map during a delivery and are left out of the count.
  return static_cast<size_t>(std::count_if(_pairs.begin(), _pairs.end(), [](const auto& kv) { return !kv.second.dead; }));
}

void ContactTracker::Clear() {
  _pairs.clear();
  _spare.clear();
  _pooled = 0;
  _events.clear();
  _ended.clear();
}

}  // namespace tiptoe
