/*
 * Runs a Bullet world behind a private Impl and keeps it in step with the engine's colliders and
 * rigid bodies. Registration gives a component its ColliderState or BodyState; layer, matrix and
 * settings changes set dirty flags that the next Sync() works off. A step syncs, simulates,
 * collects contacts and then calls the event handlers, so game code runs when Bullet is no longer
 * stepping. Ray queries sync as well, then use Bullet's broadphase to gather candidates and test
 * those against the stored geometry. States removed while events are being delivered are kept
 * until a later FreeRetired().
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleBoxAlgorithm.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderAttachment.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RayFan.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {
namespace {

// Set by the constructor and cleared by the destructor if it still names that world, so the newest
// world wins.
PhysicsWorld* gCurrent = nullptr;
// Bullet's child-pair callbacks are plain functions; they read the matrix here.
const LayerCollisionMatrix* gMatrix = nullptr;

// Broadphase length of a ray with no maximum distance.
constexpr float kFarRay = 1e6f;

// The cast from void* adjusts nothing, so the user pointer must have been stored as a
// PhysicsObjectInfo*.
PhysicsObjectInfo* InfoOf(const btCollisionObject* o) { return static_cast<PhysicsObjectInfo*>(o->getUserPointer()); }

// Coarse test on whole objects: a pair rejected here never gets a contact manifold, so it raises
// no events either.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const PhysicsObjectInfo* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const PhysicsObjectInfo* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    // Objects without info are let through rather than filtered.
    if (!a || !b) return true;
    // Static meets static (no body on either side), or two parts of one body.
    if (a->owner == b->owner) return false;
    // One direction is enough because the matrix is symmetric. Bits are unions over a body's
    // colliders: with parts on layers 3 and 5 (bits 8 + 32 = 40), one colliding layer lets the
    // whole body through, and ChildShapesCollide sorts out the parts.
    return (a->collideMask & b->layerBits) != 0;
  }
};

// Inside compounds each collider keeps its own layer.
bool ChildShapesCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
  // Relies on a collider's shape carrying its ColliderState as user pointer; a shape without one
  // collides with everything.
  auto* c0 = static_cast<const ColliderState*>(s0->getUserPointer());
  auto* c1 = static_cast<const ColliderState*>(s1->getUserPointer());
  if (!c0 || !c1 || !gMatrix) return true;
  return gMatrix->Collide(c0->layer, c1->layer);
}

// Touching surfaces use the average of their two materials.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  // Replaces Bullet's default product: 0.6 against 0.2 gives 0.4 here, not 0.12.
  return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Starts from the object's own values and overrides them when `index` names a part of a body's
// compound. The compound's children must therefore be in the same order as `parts`.
void SurfaceOf(const btCollisionObject* o, int index, float& friction, float& restitution) {
  friction = o->getFriction();
  restitution = o->getRestitution();
  const PhysicsObjectInfo* info = InfoOf(o);
  if (!info || info->single || !info->owner) return;
  const auto& parts = info->owner->parts;
  // An index outside the list, such as -1 for a contact without a child index, keeps the
  // object-wide values.
  if (index >= 0 && index < static_cast<int>(parts.size())) {
    const PhysicMaterial& m = parts[index]->collider->material();
    friction = m.friction;
    restitution = m.bounciness;
  }
}

// Bodies whose colliders have different materials ask per contact point.
bool MixedMaterialContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                          const btCollisionObjectWrapper* w1, int, int index1) {
  // Bullet calls this for contacts where an object has the custom material callback flag. It runs
  // after the combined values were computed, so what is written here replaces them for this point.
  float f0, r0, f1, r1;
  SurfaceOf(w0->getCollisionObject(), index0, f0, r0);
  SurfaceOf(w1->getCollisionObject(), index1, f1, r1);
  cp.m_combinedFriction = (f0 + f1) * 0.5f;
  cp.m_combinedRestitution = (r0 + r1) * 0.5f;
  return true;
}

// Kinematic bodies are driven by us: during a step each one stays at the pose
// it had and moves with the velocity that takes it to where code put it, so
// what rests on it is carried by the contact (friction included); it reaches
// that pose after the step. Bullet's own scheme places it there first and then
// derives the velocity, which leaves carried bodies a step ahead of a tilting
// floor and throws them off when it stops.
class StepWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  // The base version derives a kinematic body's velocity from its change of pose, which would
  // overwrite the velocity set for the step.
  void saveKinematicState(btScalar) override {}
};

}  // namespace

// Declaration order matters: the Bullet world takes pointers to the four members above it, and
// attachment and sync take references to the members before them. Destruction runs in reverse, so
// the world goes before its dispatcher, broadphase and solver.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  StepWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  CapsuleBoxAlgorithm::CreateFunc capsuleBox, boxCapsule;
  LayerCollisionMatrix matrix;
  ColliderAttachment attachment{world, matrix};
  BodySync sync{world, attachment};

  // A state's `index` is its slot in this list, and likewise for bodies. Removal moves the last
  // entry into the gap, so the order is not stable; use `serial` where order matters.
  std::vector<ColliderState*> colliders;
  std::vector<BodyState*> bodies;
  // States removed while events were being delivered: a handler up the stack may still hold them.
  std::vector<ColliderState*> retiredColliders;
  std::vector<BodyState*> retiredBodies;
  // Counts up and is not handed out again on removal, so a pair key made from two serials cannot
  // be mistaken for that of an earlier collider.
  uint32_t nextSerial = 1;
  // Some collider may belong to a different body now; the next Sync() resolves ownership for the
  // whole world.
  bool attachDirty = false;
  bool refilterAll = false;
  // Queries skip the sync while no transform moved and no setting changed since the last one.
  bool dirty = true;
  // Transform::globalVersion() as read at the start of the last sync.
  unsigned long long syncedEpoch = 0;

  ContactTracker contacts;
  RayFan fan;
  // A member so that repeated fans reuse its storage.
  std::vector<RayFan::Candidate> candidates;

  // Bullet's process-wide hooks, put back when this world goes.
  ContactAddedCallback savedContactAdded = nullptr;
  CalculateCombinedCallback savedFriction = nullptr;
  CalculateCombinedCallback savedRestitution = nullptr;
  btShapePairCallback savedChildPair = nullptr;
  btShapePairCallback savedCompoundPair = nullptr;
  btScalar savedDeactivationTime = 0;

  Impl() {
    // The dispatcher looks algorithms up by ordered type pair, so both orders are registered; the
    // swapped flag tells the second that the box comes first.
    boxCapsule.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxCapsule);
    world.setForceUpdateAllAabbs(false);  // static scenery is updated when it moves
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // The hooks are globals, so the old values are read before ours go in.
    savedContactAdded = gContactAddedCallback;
    savedFriction = gCalculateCombinedFrictionCallback;
    savedRestitution = gCalculateCombinedRestitutionCallback;
    savedChildPair = gCompoundChildShapePairCallback;
    savedCompoundPair = gCompoundCompoundChildShapePairCallback;
    gContactAddedCallback = &MixedMaterialContact;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
    savedDeactivationTime = gDeactivationTime;
    gDeactivationTime = BodySync::kSleepDelay;
    gMatrix = &matrix;
  }

  ~Impl() {
    for (ColliderState* c : colliders) {
      // Components outlive the world; with a null state, a later removal of the collider returns
      // at once.
      c->collider->_state = nullptr;
      attachment.DestroyOwnObject(c);
      delete c->shape;
      delete c;
    }
    for (BodyState* b : bodies) {
      b->rigidbody->_state = nullptr;
      attachment.DestroyBody(b);
      delete b;
    }
    FreeRetired();
    // Shapes replaced since the last step; no object refers to them any more.
    attachment.FreeRetiredShapes();
    // Pairs still hold pointers to the states deleted above, so they are dropped without exit
    // events.
    contacts.Clear();
    gContactAddedCallback = savedContactAdded;
    gCalculateCombinedFrictionCallback = savedFriction;
    gCalculateCombinedRestitutionCallback = savedRestitution;
    gCompoundChildShapePairCallback = savedChildPair;
    gCompoundCompoundChildShapePairCallback = savedCompoundPair;
    gDeactivationTime = savedDeactivationTime;
    gMatrix = nullptr;
  }

  // ------------------------------------------------------------ membership
  void AddCollider(Collider* col) {
    // Queries before the next step must see the new collider, so the early return in Sync() is
    // switched off.
    dirty = true;
    auto* c = new ColliderState;
    c->collider = col;
    c->single = c;
    c->serial = nextSerial++;
    c->layer = col->gameObject()->layer();
    c->trigger = col->isTrigger();
    c->chain = ColliderAttachment::ChainHash(col->transform());
    // Taken before the push, so it is the slot the state is about to get: 3 with three colliders
    // present.
    c->index = static_cast<int>(colliders.size());
    colliders.push_back(c);
    col->_state = c;
    // Comes last because attaching works on the filled-in state. If the body is registered later,
    // AddBody() has the next sync resolve ownership again.
    attachment.Attach(c, ColliderAttachment::FindBody(col));
  }

  void RemoveCollider(Collider* col) {
    ColliderState* c = col->_state;
    if (!c) return;
    dirty = true;
    // Cleared before any handler runs, so an exit handler that removes the same collider again
    // hits the null check above.
    col->_state = nullptr;
    // Sleeping bodies that rest on this collider would otherwise stay hanging in the air. An
    // unbuilt collider has no Bullet side that could hold anything up.
    if (c->built) sync.WakeAround(c->geometry);
    attachment.Detach(c);
    attachment.DestroyOwnObject(c);
    // The shape is retired rather than deleted, and only after the collider has been detached and
    // its own object destroyed.
    attachment.RetireShape(c);
    // Fills the gap with the last entry: removing index 1 of four gives the state from slot 3
    // index 1 and moves it there. When the removed state is the last one, this changes nothing.
    colliders.back()->index = c->index;
    colliders[c->index] = colliders.back();
    colliders.pop_back();
    // Runs game code, which may add or remove colliders, so the lists must be consistent by now.
    // The state itself must still exist, since the exit events read both sides of the pair.
    contacts.EndPairsOf(c);
    // Still true here only when this removal was itself made from inside a handler; the delivery
    // further up may yet read the state.
    if (contacts.dispatching())
      retiredColliders.push_back(c);
    else
      delete c;
  }

  void AddBody(Rigidbody* rb) {
    dirty = true;
    auto* b = new BodyState;
    b->rigidbody = rb;
    // The body owns itself, so PairFilter sees the same owner on its compound and on its triggers
    // and keeps them apart.
    b->owner = b;
    b->chain = ColliderAttachment::ChainHash(rb->transform());
    b->depth = ColliderAttachment::Depth(rb->transform());
    b->index = static_cast<int>(bodies.size());
    bodies.push_back(b);
    rb->_state = b;
    attachDirty = true;  // colliders below may belong to it now
  }

  void RemoveBody(Rigidbody* rb) {
    BodyState* b = rb->_state;
    if (!b) return;
    dirty = true;
    rb->_state = nullptr;
    // A body leaves at rest; it starts from rest when it comes back.
    rb->_velocity = rb->_angularVelocity = Vec3(0);
    rb->_pendingForce = rb->_pendingTorque = rb->_pendingTorqueImpulse = rb->_pendingAngularAcceleration = Vec3(0);
    // The body may have no Bullet object yet, or one outside the world; then there is no box to
    // wake neighbours in. This must precede DestroyBody().
    if (b->body && b->inWorld) {
      btVector3 min, max;
      b->body->getAabb(min, max);
      sync.WakeRegion(min, max);
    }
    // The colliders stay registered and merely lose their body. Their contact pairs go on too,
    // because pairs are keyed by colliders, not bodies.
    for (ColliderState* c : b->parts) attachment.Orphan(c);
    for (ColliderState* c : b->triggers) attachment.Orphan(c);
    b->parts.clear();
    b->triggers.clear();
    attachment.DestroyBody(b);
    bodies.back()->index = b->index;
    bodies[b->index] = bodies.back();
    bodies.pop_back();
    attachDirty = true;  // its colliders may belong to a body further up now
    if (contacts.dispatching())
      retiredBodies.push_back(b);
    else
      delete b;
  }

  // ------------------------------------------------------------ sync

  void Sync(bool force = false) {
    const unsigned long long epoch = Transform::globalVersion();
    // Nearly free when nothing changed, so every query can call it.
    if (!force && !dirty && epoch == syncedEpoch) return;
    dirty = false;
    // Stores the version read on entry, so a transform moved while syncing makes the next call run
    // again.
    syncedEpoch = epoch;
    // Deferred to here so that several matrix changes in a row cost one pass.
    if (refilterAll) {
      refilterAll = false;
      for (ColliderState* c : colliders) c->layerDirty = true;
    }
    for (BodyState* b : bodies)
      if (ColliderAttachment::ChainHash(b->rigidbody->transform()) != b->chain) attachDirty = true;
    if (!attachDirty)
      for (ColliderState* c : colliders) {
        // Re-parenting changes the world version too; only then is the chain worth a look.
        if (c->collider->transform()->worldVersion() == c->version) continue;
        // One changed chain is enough, since Resolve() is given all bodies and colliders.
        if (ColliderAttachment::ChainHash(c->collider->transform()) != c->chain) {
          attachDirty = true;
          break;
        }
      }
    if (attachDirty) {
      attachDirty = false;
      // Ownership must be settled before the poses are synced, because a part's pose is stored
      // relative to its body.
      attachment.Resolve(bodies, colliders);
    }
    for (ColliderState* c : colliders) sync.SyncCollider(c);
    for (BodyState* b : bodies) sync.SyncBody(b);
    // Waits until the colliders and bodies above have been synced, as they may have used a
    // replaced shape until then.
    attachment.FreeRetiredShapes();
  }

  void FreeRetired() {
    for (ColliderState* c : retiredColliders) delete c;
    for (BodyState* b : retiredBodies) delete b;
    retiredColliders.clear();
    retiredBodies.clear();
  }

  // ------------------------------------------------------------ step


  void Step(float step) {
    // Damping is set up for one step length, so a new length marks the properties of all bodies
    // for renewal.
    if (step != sync.dampingStep()) {
      sync.SetDampingStep(step);
      for (BodyState* b : bodies) b->propsDirty = true;
    }
    Sync(true);
    sync.BeginStep(bodies, step);
    // Zero substeps makes Bullet take a single step of exactly this length, with no accumulator or
    // interpolation.
    world.stepSimulation(step, 0);
    sync.EndStep(bodies);
    // All manifolds are read before any handler runs, since a handler that removes a collider
    // changes what the dispatcher holds.
    contacts.Collect(dispatcher);
    contacts.Dispatch();
    FreeRetired();
  }

  // ------------------------------------------------------------ queries

  template <class F>
  static void ForEachSolid(const PhysicsObjectInfo* info, unsigned mask, F&& visit) {
    if (!info) return;
    if (ColliderState* c = info->single) {
      // Bit n of the mask is layer n: mask 8 shifted right by 3 leaves 1, so layer 3 passes.
      if (!c->trigger && ((mask >> c->layer) & 1u)) visit(c);
      return;
    }
    // Layers are checked per part because one body can mix them. No trigger test is needed, as a
    // body keeps its triggers in a separate list.
    if (info->owner)
      for (ColliderState* p : info->owner->parts)
        if ((mask >> p->layer) & 1u) visit(p);
  }

  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, unsigned mask) {
    hit = RaycastHit{};
    Vec3 dir;
    // Written as a negation so that a NaN distance is refused as well.
    if (!RayDirection(direction, dir) || !(maxDistance > 0)) return false;
    Sync();
    // The broadphase looks at bounding boxes, so a stale box could hide a collider that has moved.
    sync.RefreshAabbs(bodies);
    // An infinite end point would break the arithmetic below. The limit shapes the broadphase ray
    // alone; the winner gets the caller's distance.
    float length = std::isfinite(maxDistance) ? maxDistance : kFarRay;
    struct Callback : btBroadphaseRayCallback {
      RayWinner winner;
      Vec3 origin, dir;
      unsigned mask;
      explicit Callback(float maxDistance) : winner(maxDistance) {}
      bool process(const btBroadphaseProxy* proxy) override {
        ForEachSolid(InfoOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, [&](ColliderState* c) {
          // Bullet supplies candidates by box; the hit comes from our own geometry, with the
          // serial passed along to settle ties.
          winner.Consider(c->geometry, origin, dir, c->serial, c->collider);
        });
        return true;
      }
    } callback(maxDistance);
    callback.origin = origin;
    callback.dir = dir;
    callback.mask = mask;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    btVector3 rayDir = (to - from).normalized();
    for (int k = 0; k < 3; ++k) {
      // Avoids dividing by zero for rays along an axis: straight down (0, -1, 0) gives (large, -1,
      // large) and signs 0, 1, 0.
      callback.m_rayDirectionInverse[k] = rayDir[k] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / rayDir[k];
      callback.m_signs[k] = callback.m_rayDirectionInverse[k] < 0;
    }
    // The ray's length, as rayDir is a unit vector: 10 for a 10-unit ray. Boxes further along are
    // skipped.
    callback.m_lambda_max = rayDir.dot(to - from);
    broadphase.rayTest(from, to, callback);
    return callback.winner.Fill(origin, dir, hit);
  }

  int RaycastFan(const Vec3& origin, std::span<const Vec3> directions, std::span<RaycastHit> hits, float maxDistance,
                 unsigned mask) {
    if (!(maxDistance > 0)) {
      // Old results are wiped so that none can pass for a hit of this call.
      for (size_t i = 0; i < std::min(directions.size(), hits.size()); ++i) hits[i] = RaycastHit{};
      return 0;
    }
    Sync();
    sync.RefreshAabbs(bodies);
    candidates.clear();
    struct Gather : btBroadphaseAabbCallback {
      std::vector<RayFan::Candidate>* out;
      unsigned mask;
      bool process(const btBroadphaseProxy* proxy) override {
        ForEachSolid(InfoOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, [&](ColliderState* c) {
          // Points into the collider's state, so the list is good only until colliders change;
          // Cast() uses it straight away.
          out->push_back({&c->geometry, c->collider, c->serial});
        });
        return true;
      }
    } gather;
    gather.out = &candidates;
    gather.mask = mask;
    float reach = std::isfinite(maxDistance) ? maxDistance : kFarRay;
    // One box query serves the whole fan. For a distance of 10 the cube is 20 units wide and
    // encloses every possible ray; its corners lie further out, so the distance is also given to
    // Cast().
    btVector3 r(reach, reach, reach);
    broadphase.aabbTest(ToBt(origin) - r, ToBt(origin) + r, gather);
    return fan.Cast(origin, directions, maxDistance, candidates, hits);
  }
};

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
  assert(!gCurrent && "one physics world at a time");
  if (gCurrent) Log::Error("a second PhysicsWorld was created; the newest one takes over");
  gCurrent = this;
  // No collider is registered yet, so nothing needs refiltering. A failed load leaves all layers
  // colliding.
  _impl->matrix.Load();
  if (!World::Exists()) return;
  // Bodies first, so the colliders find them.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& scene : World::Current().scenes())
      for (int i = 0; i < scene->rootCount(); ++i)
        scene->GetRoot(i)->VisitDepthFirst(false, [&](const GameObject& go) {
          for (const auto& comp : go.components()) {
            if (!comp->isActiveAndEnabled()) continue;
            if (pass == 0) {
              // Components that already have a state are skipped, so none is registered twice.
              if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && !rb->_state) _impl->AddBody(rb);
            } else if (auto* c = dynamic_cast<Collider*>(comp.get()); c && !c->_state) {
              _impl->AddCollider(c);
            }
          }
          return true;
        });
}

PhysicsWorld::~PhysicsWorld() {
  // Torn down first, so Current() still returns this world while the states are being destroyed.
  _impl.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return gCurrent; }

void PhysicsWorld::FixedStep(World&, float step) { _impl->Step(step); }

void PhysicsWorld::LayerChanged(GameObject& go) {
  // Marks the colliders of this object only, not those of its children; the next sync does the
  // work.
  _impl->dirty = true;
  for (const auto& comp : go.components())
    if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->_state) c->_state->layerDirty = true;
}

Vec3 PhysicsWorld::gravity() const { return _impl->sync.gravity(); }

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  _impl->sync.SetGravity(gravity);
  _impl->dirty = true;
  for (BodyState* b : _impl->bodies) {
    // Marks the properties for renewal at the next sync and wakes the body, since a sleeping one
    // would not respond to the new gravity.
    b->propsDirty = true;
    if (b->body) b->body->activate(true);
  }
}

const LayerCollisionMatrix& PhysicsWorld::collisionMatrix() const { return _impl->matrix; }

void PhysicsWorld::SetCollisionMatrix(const LayerCollisionMatrix& matrix) {
  // Copies into the existing matrix, so gMatrix and the attachment's reference stay valid.
  _impl->matrix = matrix;
  _impl->refilterAll = true;
  _impl->dirty = true;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  _impl->matrix.SetIgnore(a, b, ignore);
  // The layer masks are cached per Bullet object, so existing colliders keep the old rule until
  // the next sync refilters them.
  _impl->refilterAll = true;
  _impl->dirty = true;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           unsigned layerMask) {
  return _impl->Raycast(origin, direction, hit, maxDistance, layerMask);
}

int PhysicsWorld::RaycastFan(const Vec3& origin, std::span<const Vec3> directions, std::span<RaycastHit> hits,
                             float maxDistance, unsigned layerMask) {
  assert(hits.size() >= directions.size() && "one hit per direction");
  return _impl->RaycastFan(origin, directions, hits, maxDistance, layerMask);
}

// Not forced, so it returns early when nothing has changed.
void PhysicsWorld::SyncTransforms() { _impl->Sync(); }
void PhysicsWorld::SettingsChanged() { _impl->dirty = true; }

int PhysicsWorld::colliderCount() const { return static_cast<int>(_impl->colliders.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(_impl->bodies.size()); }
// Leaves out pairs that have ended but wait to be erased during delivery.
size_t PhysicsWorld::contactPairCount() const { return _impl->contacts.pairCount(); }
// The pointer stays owned by this object and dies with it.
btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() const { return &_impl->world; }

void PhysicsWorld::AddCollider(Collider* collider) { _impl->AddCollider(collider); }
void PhysicsWorld::RemoveCollider(Collider* collider) { _impl->RemoveCollider(collider); }
void PhysicsWorld::AddBody(Rigidbody* body) { _impl->AddBody(body); }
void PhysicsWorld::RemoveBody(Rigidbody* body) { _impl->RemoveBody(body); }

}  // namespace tiptoe
