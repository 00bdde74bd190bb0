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
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleBoxAlgorithm.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RayFan.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {
namespace {

PhysicsWorld* gCurrent = nullptr;
// Bullet's child-pair callbacks are plain functions; they read the matrix here.
const LayerCollisionMatrix* gMatrix = nullptr;

// Broadphase length of a ray with no maximum distance.
constexpr float kFarRay = 1e6f;
// Below these speeds (units/s, rad/s) a body counts as resting and may fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// A body resting this long (seconds) falls asleep; Bullet's own two seconds
// keep settled crates busy far longer than a player could tell.
constexpr float kSleepDelay = 0.5f;
// A kinematic body moved further than this in one step (units, radians) was
// placed, not driven: it jumps there and throws nothing.
constexpr float kTeleportDistance = 1.f;
constexpr float kTeleportAngle = 0.5f;
// Bullet shapes never get thinner than this (a box may shrink to nothing).
constexpr float kMinHalfSize = 1e-4f;

PhysicsObjectInfo* InfoOf(const btCollisionObject* o) { return static_cast<PhysicsObjectInfo*>(o->getUserPointer()); }

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const PhysicsObjectInfo* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const PhysicsObjectInfo* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    // Static meets static (no body on either side), or two parts of one body.
    if (a->owner == b->owner) return false;
    return (a->collideMask & b->layerBits) != 0;
  }
};

// Inside compounds each collider keeps its own layer.
bool ChildShapesCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* c0 = static_cast<const ColliderState*>(s0->getUserPointer());
  auto* c1 = static_cast<const ColliderState*>(s1->getUserPointer());
  if (!c0 || !c1 || !gMatrix) return true;
  return gMatrix->Collide(c0->layer, c1->layer);
}

// Touching surfaces use the average of their two materials.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

void SurfaceOf(const btCollisionObject* o, int index, float& friction, float& restitution) {
  friction = o->getFriction();
  restitution = o->getRestitution();
  const PhysicsObjectInfo* info = InfoOf(o);
  if (!info || info->single || !info->owner) return;
  const auto& parts = info->owner->parts;
  if (index >= 0 && index < static_cast<int>(parts.size())) {
    const PhysicMaterial& m = parts[index]->collider->material();
    friction = m.friction;
    restitution = m.bounciness;
  }
}

// Bodies whose colliders have different materials ask per contact point.
bool MixedMaterialContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                          const btCollisionObjectWrapper* w1, int, int index1) {
  float f0, r0, f1, r1;
  SurfaceOf(w0->getCollisionObject(), index0, f0, r0);
  SurfaceOf(w1->getCollisionObject(), index1, f1, r1);
  cp.m_combinedFriction = (f0 + f1) * 0.5f;
  cp.m_combinedRestitution = (r0 + r1) * 0.5f;
  return true;
}

btCollisionShape* MakeShape(const ColliderGeometry& g) {
  switch (g.kind) {
    case ShapeKind::Box: return new btBoxShape(ToBt(glm::max(g.halfExtents, Vec3(kMinHalfSize))));
    case ShapeKind::Sphere: return new btSphereShape(std::max(g.radius, kMinHalfSize));
    case ShapeKind::Capsule: {
      float r = std::max(g.radius, kMinHalfSize), h = 2.f * g.halfSegment;
      if (g.capsuleAxis == 0) return new btCapsuleShapeX(r, h);
      if (g.capsuleAxis == 2) return new btCapsuleShapeZ(r, h);
      return new btCapsuleShape(r, h);
    }
  }
  return nullptr;
}

uint64_t ChainHash(const Transform* t) {
  uint64_t h = 1469598103934665603ull;
  for (; t; t = t->parent()) {
    h ^= reinterpret_cast<uintptr_t>(t);
    h *= 1099511628211ull;
  }
  return h;
}

int Depth(const Transform* t) {
  int d = 0;
  for (t = t->parent(); t; t = t->parent()) ++d;
  return d;
}

// A part's pose relative to its body, recomputed from world poses, wobbles in
// the last bits; only a real change (0.1 mm, 0.1 degree) rebuilds the body.
bool NearlySame(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) < 1e-8f; }
bool NearlySame(const Quat& a, const Quat& b) { return std::fabs(glm::dot(a, b)) > 1.f - 1e-6f; }

// Unity-style drag (speed divided by 1 + drag * dt per step) as Bullet's
// damping, which scales the speed by (1 - damping)^dt.
float BulletDamping(float drag, float step) {
  if (drag <= 0 || step <= 0) return 0;
  float perStep = 1.f / (1.f + drag * step);
  return std::clamp(1.f - std::pow(perStep, 1.f / step), 0.f, 1.f);
}

Vec3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
  return Vec3(HasAll(c, x) ? 0.f : 1.f, HasAll(c, y) ? 0.f : 1.f, HasAll(c, z) ? 0.f : 1.f);
}

// Inertia of the parts about the centre of mass `com` (object space), mass
// shared by volume: each part's own inertia turned into the object's axes,
// plus the parallel-axis term. Bullet takes a diagonal tensor; the products
// of inertia of unusual part layouts are dropped. (Bullet's compound uses the
// bounding box instead, which gives a ball the spin of a cube.)
btVector3 PartsInertia(const std::vector<ColliderState*>& parts, const Vec3& com, float mass) {
  float total = 0;
  for (const ColliderState* p : parts) total += std::max(p->geometry.Volume(), 1e-9f);
  glm::mat3 tensor(0.f);
  for (const ColliderState* p : parts) {
    float m = mass * std::max(p->geometry.Volume(), 1e-9f) / total;
    btVector3 own;
    p->shape->calculateLocalInertia(m, own);
    glm::mat3 r = glm::mat3_cast(p->localRotation);
    glm::mat3 local(0.f);
    local[0][0] = own.x();
    local[1][1] = own.y();
    local[2][2] = own.z();
    Vec3 d = p->localPosition - com;
    tensor += r * local * glm::transpose(r) + m * (glm::dot(d, d) * glm::mat3(1.f) - glm::outerProduct(d, d));
  }
  return btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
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
  void saveKinematicState(btScalar) override {}
};

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  StepWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  CapsuleBoxAlgorithm::CreateFunc capsuleBox, boxCapsule;
  LayerCollisionMatrix matrix;
  Vec3 gravity{0, -9.81f, 0};
  float dampingStep = 0.02f;

  std::vector<ColliderState*> colliders;
  std::vector<BodyState*> bodies;
  // Shapes a compound may still point at until its body is rebuilt.
  std::vector<btCollisionShape*> retiredShapes;
  // States removed while events were being delivered: a handler up the stack may still hold them.
  std::vector<ColliderState*> retiredColliders;
  std::vector<BodyState*> retiredBodies;
  uint32_t nextSerial = 1;
  bool attachDirty = false;
  bool refilterAll = false;
  // Queries skip the sync while no transform moved and no setting changed since the last one.
  bool dirty = true;
  unsigned long long syncedEpoch = 0;

  ContactTracker contacts;
  RayFan fan;
  std::vector<RayFan::Candidate> candidates;

  // Bullet's process-wide hooks, put back when this world goes.
  ContactAddedCallback savedContactAdded = nullptr;
  CalculateCombinedCallback savedFriction = nullptr;
  CalculateCombinedCallback savedRestitution = nullptr;
  btShapePairCallback savedChildPair = nullptr;
  btShapePairCallback savedCompoundPair = nullptr;
  btScalar savedDeactivationTime = 0;

  Impl() {
    boxCapsule.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxCapsule);
    world.setGravity(ToBt(gravity));
    world.setForceUpdateAllAabbs(false);  // static scenery is updated when it moves
    world.getPairCache()->setOverlapFilterCallback(&filter);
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
    gDeactivationTime = kSleepDelay;
    gMatrix = &matrix;
  }

  ~Impl() {
    for (ColliderState* c : colliders) {
      c->collider->_state = nullptr;
      DestroyOwnObject(c);
      delete c->shape;
      delete c;
    }
    for (BodyState* b : bodies) {
      b->rigidbody->_state = nullptr;
      DestroyBody(b);
      delete b;
    }
    FreeRetired();
    // Shapes replaced since the last step; no object refers to them any more.
    for (btCollisionShape* s : retiredShapes) delete s;
    retiredShapes.clear();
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

  static BodyState* FindBody(const Component* c) {
    for (Transform* t = c->transform(); t; t = t->parent())
      for (const auto& comp : t->gameObject()->components())
        if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->_state) return rb->_state;
    return nullptr;
  }

  void AddCollider(Collider* col) {
    dirty = true;
    auto* c = new ColliderState;
    c->collider = col;
    c->single = c;
    c->serial = nextSerial++;
    c->layer = col->gameObject()->layer();
    c->trigger = col->isTrigger();
    c->chain = ChainHash(col->transform());
    c->index = static_cast<int>(colliders.size());
    colliders.push_back(c);
    col->_state = c;
    Attach(c, FindBody(col));
  }

  void RemoveCollider(Collider* col) {
    ColliderState* c = col->_state;
    if (!c) return;
    dirty = true;
    col->_state = nullptr;
    if (c->built) WakeAround(c->geometry);
    Detach(c);
    DestroyOwnObject(c);
    if (c->shape) retiredShapes.push_back(c->shape);
    c->shape = nullptr;
    colliders.back()->index = c->index;
    colliders[c->index] = colliders.back();
    colliders.pop_back();
    contacts.EndPairsOf(c);
    if (contacts.dispatching())
      retiredColliders.push_back(c);
    else
      delete c;
  }

  void AddBody(Rigidbody* rb) {
    dirty = true;
    auto* b = new BodyState;
    b->rigidbody = rb;
    b->owner = b;
    b->chain = ChainHash(rb->transform());
    b->depth = Depth(rb->transform());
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
    if (b->body && b->inWorld) {
      btVector3 min, max;
      b->body->getAabb(min, max);
      WakeRegion(min, max);
    }
    for (ColliderState* c : b->parts) Orphan(c);
    for (ColliderState* c : b->triggers) Orphan(c);
    b->parts.clear();
    b->triggers.clear();
    DestroyBody(b);
    bodies.back()->index = b->index;
    bodies[b->index] = bodies.back();
    bodies.pop_back();
    attachDirty = true;  // its colliders may belong to a body further up now
    if (contacts.dispatching())
      retiredBodies.push_back(b);
    else
      delete b;
  }

  // A collider whose body went: static (or another body's) from the next sync.
  void Orphan(ColliderState* c) {
    c->owner = nullptr;
    c->childIndex = -1;
    c->built = false;
  }

  void Attach(ColliderState* c, BodyState* body) {
    c->owner = body;
    c->built = false;
    if (!body) return;
    if (c->trigger) {
      body->triggers.push_back(c);
    } else {
      body->parts.push_back(c);
      body->shapeDirty = true;
    }
  }

  void Detach(ColliderState* c) {
    BodyState* body = c->owner;
    if (!body) return;
    auto& list = c->trigger ? body->triggers : body->parts;
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    if (!c->trigger) body->shapeDirty = true;
    c->owner = nullptr;
    c->childIndex = -1;
  }

  void ResolveAttachments() {
    attachDirty = false;
    for (BodyState* b : bodies) {
      b->chain = ChainHash(b->rigidbody->transform());
      b->depth = Depth(b->rigidbody->transform());
    }
    // Parents write their pose back before their children.
    std::stable_sort(bodies.begin(), bodies.end(), [](const BodyState* x, const BodyState* y) { return x->depth < y->depth; });
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->index = static_cast<int>(i);
    for (ColliderState* c : colliders) {
      c->chain = ChainHash(c->collider->transform());
      BodyState* body = FindBody(c->collider);
      if (body == c->owner) continue;
      Detach(c);
      if (body && !c->trigger) DestroyOwnObject(c);  // becomes part of a compound
      Attach(c, body);
    }
  }

  // ------------------------------------------------------------ Bullet objects

  void DestroyOwnObject(ColliderState* c) {
    if (!c->object) return;
    world.removeCollisionObject(c->object);
    delete c->object;
    c->object = nullptr;
  }

  void DestroyBody(BodyState* b) {
    if (b->body) {
      if (b->inWorld) world.removeRigidBody(b->body);
      delete b->body;
      b->body = nullptr;
    }
    delete b->compound;
    b->compound = nullptr;
    b->inWorld = false;
  }

  void Refilter(btCollisionObject* o) {
    if (!o->getBroadphaseHandle()) return;
    // Pairs are filtered when they form, so the object goes out and back in.
    int group = o->getBroadphaseHandle()->m_collisionFilterGroup;
    int mask = o->getBroadphaseHandle()->m_collisionFilterMask;
    if (auto* body = btRigidBody::upcast(o)) {
      world.removeRigidBody(body);
      world.addRigidBody(body, group, mask);
    } else {
      world.removeCollisionObject(o);
      world.addCollisionObject(o, group, mask);
    }
  }

  // Static scenery and triggers: one Bullet object per collider.
  void BuildOwnObject(ColliderState* c) {
    const PhysicMaterial& m = c->collider->material();
    c->layerBits = 1u << c->layer;
    c->collideMask = matrix.Mask(c->layer);
    bool create = !c->object;
    if (create) {
      c->object = new btCollisionObject;
      c->object->setUserPointer(static_cast<PhysicsObjectInfo*>(c));
    }
    c->object->setCollisionShape(c->shape);
    int flags = c->object->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (c->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger riding on a body is moved by us each step, and must be looked
    // at while it moves; scenery rests until code moves it.
    flags |= c->owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    c->object->setCollisionFlags(flags);
    c->object->setFriction(m.friction);
    c->object->setRestitution(m.bounciness);
    c->object->setWorldTransform(ToBt(c->geometry.center, c->geometry.rotation));
    c->object->forceActivationState(c->owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (create) {
      world.addCollisionObject(c->object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
      // Kind, layer or shape changed: drop the old pairs so nothing stale survives.
      Refilter(c->object);
    }
    c->built = true;
  }

  void RebuildBody(BodyState* b) {
    Rigidbody* rb = b->rigidbody;
    Transform* tr = rb->transform();
    const bool kinematic = rb->_isKinematic;
    if (b->body && b->inWorld) {
      world.removeRigidBody(b->body);
      b->inWorld = false;
    }
    delete b->compound;
    b->compound = nullptr;

    // Centre of mass: as set, or the volume-weighted centre of the parts.
    if (rb->_explicitCenterOfMass) {
      b->com = rb->_centerOfMass;
    } else {
      Vec3 sum{0};
      float total = 0;
      for (ColliderState* p : b->parts) {
        float w = std::max(p->geometry.Volume(), 1e-9f);
        sum += p->localPosition * w;
        total += w;
      }
      b->com = total > 0 ? sum / total : Vec3(0);
    }

    b->layerBits = 0;
    b->collideMask = 0;
    bool mixed = false;
    // One collider centred on the centre of mass and turned with the body (the
    // usual agent, guard or crate) is the body's shape itself; a compound
    // around it would double the narrow-phase work of every contact.
    const bool direct = b->parts.size() == 1 && NearlySame(b->parts[0]->localPosition, b->com) &&
                        NearlySame(b->parts[0]->localRotation, Quat(1, 0, 0, 0));
    if (!direct) b->compound = new btCompoundShape(b->parts.size() > 8, static_cast<int>(b->parts.size()));
    btCollisionShape* shape = direct ? b->parts[0]->shape : b->compound;
    for (size_t i = 0; i < b->parts.size(); ++i) {
      ColliderState* p = b->parts[i];
      p->childIndex = static_cast<int>(i);
      if (b->compound) b->compound->addChildShape(ToBt(p->localPosition - b->com, p->localRotation), p->shape);
      b->layerBits |= 1u << p->layer;
      b->collideMask |= matrix.Mask(p->layer);
      if (!(p->collider->material() == b->parts[0]->collider->material())) mixed = true;
    }

    float mass = kinematic ? 0.f : std::max(rb->_mass, 1e-7f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
      if (b->parts.empty())
        inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a solid ball of radius 0.5
      else
        inertia = PartsInertia(b->parts, b->com, mass);
    }
    if (!b->body) {
      b->body = new btRigidBody(mass, nullptr, shape, inertia);
      b->body->setUserPointer(static_cast<PhysicsObjectInfo*>(b));
    }
    b->body->setCollisionShape(shape);
    b->body->setMassProps(mass, inertia);
    int flags = b->body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (mixed) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    b->body->setCollisionFlags(flags);
    b->body->setFlags(b->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const PhysicMaterial& m = b->parts.empty() ? PhysicMaterial{} : b->parts[0]->collider->material();
    b->body->setFriction(m.friction);
    b->body->setRestitution(m.bounciness);
    b->body->setCenterOfMassTransform(ToBt(tr->position() + tr->rotation() * b->com, tr->rotation()));
    b->body->updateInertiaTensor();
    world.addRigidBody(b->body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b->inWorld = true;
    b->moving = false;
    b->restTime = 0;
    if (kinematic) {
      // It sleeps while code leaves it alone and wakes what it touches when it moves.
      b->body->forceActivationState(ACTIVE_TAG);
      b->body->setLinearVelocity(btVector3(0, 0, 0));
      b->body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
      b->body->forceActivationState(ACTIVE_TAG);
      b->body->activate(true);
    }
    b->version = tr->worldVersion();
    b->shapeDirty = false;
    b->propsDirty = true;
  }

  void ApplyProps(BodyState* b) {
    Rigidbody* rb = b->rigidbody;
    btRigidBody* body = b->body;
    const bool kinematic = rb->_isKinematic;
    body->setGravity(rb->_useGravity && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
    body->setDamping(BulletDamping(rb->_drag, dampingStep), BulletDamping(rb->_angularDrag, dampingStep));
    using C = RigidbodyConstraints;
    Vec3 linear = Factors(rb->_constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    Vec3 angular = Factors(rb->_constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
    body->setLinearFactor(ToBt(linear));
    body->setAngularFactor(ToBt(angular));
    // Frozen axes stop at once.
    body->setLinearVelocity(body->getLinearVelocity() * ToBt(linear));
    body->setAngularVelocity(body->getAngularVelocity() * ToBt(angular));
    body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    b->propsDirty = false;
  }

  // Hands over what the Rigidbody gathered while nothing simulated it.
  void TakePending(BodyState* b) {
    Rigidbody* rb = b->rigidbody;
    btRigidBody* body = b->body;
    if (!rb->_isKinematic) {
      body->setLinearVelocity(ToBt(rb->_velocity) * body->getLinearFactor());
      body->setAngularVelocity(ToBt(rb->_angularVelocity) * body->getAngularFactor());
      if (rb->_pendingForce != Vec3(0)) body->applyCentralForce(ToBt(rb->_pendingForce));
      if (rb->_pendingTorque != Vec3(0)) body->applyTorque(ToBt(rb->_pendingTorque));
      if (rb->_pendingTorqueImpulse != Vec3(0)) body->applyTorqueImpulse(ToBt(rb->_pendingTorqueImpulse));
    }
    rb->_pendingForce = rb->_pendingTorque = rb->_pendingTorqueImpulse = Vec3(0);
    if (rb->_sleepRequested) {
      body->setActivationState(ISLAND_SLEEPING);
      rb->_sleepRequested = false;
    }
  }

  // ------------------------------------------------------------ sync

  void WakeRegion(const btVector3& min, const btVector3& max) {
    struct Waker : btBroadphaseAabbCallback {
      bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (auto* body = btRigidBody::upcast(o); body && !body->isStaticOrKinematicObject()) body->activate(true);
        return true;
      }
    } waker;
    btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase.aabbTest(min - pad, max + pad, waker);
  }

  void WakeAround(const ColliderGeometry& g) {
    Vec3 min, max;
    g.Aabb(min, max);
    WakeRegion(ToBt(min), ToBt(max));
  }

  void SyncCollider(ColliderState* c) {
    Collider* col = c->collider;
    Transform* tr = col->transform();
    unsigned long long version = tr->worldVersion();
    int layer = col->gameObject()->layer();
    if (layer != c->layer) {
      c->layer = layer;
      c->layerDirty = true;
    }
    if (version == c->version && !c->shapeDirty && !c->layerDirty && !c->materialDirty && c->built) return;
    const bool moved = version != c->version;
    c->version = version;

    ColliderGeometry previous = c->geometry;
    ColliderGeometry g = col->geometry();
    bool newShape = !c->shape || !g.SameDimensions(previous);
    c->geometry = g;
    if (newShape) {
      if (c->shape) retiredShapes.push_back(c->shape);
      c->shape = MakeShape(g);
      c->shape->setUserPointer(c);
    }

    if (c->owner && !c->trigger) {
      // A solid part: its pose relative to the body's object goes into the compound.
      BodyState* b = c->owner;
      Transform* btr = b->rigidbody->transform();
      Quat inv = glm::inverse(btr->rotation());
      Vec3 localPos = inv * (g.center - btr->position());
      Quat localRot = glm::normalize(inv * g.rotation);
      if (newShape || c->layerDirty || c->materialDirty || !c->built || !NearlySame(localPos, c->localPosition) ||
          !NearlySame(localRot, c->localRotation))
        b->shapeDirty = true;
      c->localPosition = localPos;
      c->localRotation = localRot;
      c->built = true;
    } else {
      bool wasBuilt = c->built && c->object;
      if (!wasBuilt || newShape || c->layerDirty) {
        BuildOwnObject(c);
      } else {
        if (c->materialDirty) {
          c->object->setFriction(col->material().friction);
          c->object->setRestitution(col->material().bounciness);
        }
        c->object->setWorldTransform(ToBt(g.center, g.rotation));
        world.updateSingleAabb(c->object);
      }
      // Scenery moved by code wakes what rested on it or now touches it.
      if (wasBuilt && !c->owner && (moved || newShape)) {
        WakeAround(previous);
        WakeAround(g);
      }
    }
    c->shapeDirty = false;
    c->layerDirty = false;
    c->materialDirty = false;
  }

  void SyncBody(BodyState* b) {
    Rigidbody* rb = b->rigidbody;
    Transform* tr = rb->transform();
    bool fresh = !b->body;
    if (b->shapeDirty || fresh) {
      RebuildBody(b);
      if (fresh) TakePending(b);
    } else {
      unsigned long long version = tr->worldVersion();
      if (version != b->version) {
        b->version = version;
        btTransform pose = ToBt(tr->position() + tr->rotation() * b->com, tr->rotation());
        if (rb->_isKinematic) {
          // Reached during the next step; until then queries and pairs must
          // see it on the whole way.
          b->target = pose;
          b->moving = true;
          CoverMove(b);
        } else {
          b->body->setCenterOfMassTransform(pose);
          b->body->activate(true);
          world.updateSingleAabb(b->body);
        }
      }
    }
    if (b->propsDirty) ApplyProps(b);
  }

  // The broadphase box of a kinematic body on its way: from its pose to its target.
  void CoverMove(BodyState* b) {
    btVector3 min, max, tmin, tmax;
    const btCollisionShape* shape = b->body->getCollisionShape();
    shape->getAabb(b->body->getWorldTransform(), min, max);
    shape->getAabb(b->target, tmin, tmax);
    min.setMin(tmin);
    max.setMax(tmax);
    btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= margin;
    max += margin;
    b->body->activate(true);
    if (b->body->getBroadphaseHandle()) broadphase.setAabb(b->body->getBroadphaseHandle(), min, max, &dispatcher);
    WakeRegion(min, max);
  }

  // Puts a kinematic body where code moved it.
  void Place(BodyState* b, const btTransform& pose) {
    b->body->setWorldTransform(pose);
    b->body->setInterpolationWorldTransform(pose);
    world.updateSingleAabb(b->body);
  }

  // Before a step: the velocity that drives each kinematic body to its target.
  void DriveKinematic(BodyState* b, float step) {
    btRigidBody* body = b->body;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    // Bullet counts a kinematic body as static and never lets it sleep (nor
    // what rests on it); it sleeps here once code has left it alone a while.
    b->restTime = b->moving ? 0.f : b->restTime + step;
    if (b->restTime > kSleepDelay && body->getActivationState() != ISLAND_SLEEPING)
      body->setActivationState(ISLAND_SLEEPING);
    if (b->moving) {
      btTransformUtil::calculateVelocity(body->getWorldTransform(), b->target, step, linear, angular);
      if (linear.length() * step > kTeleportDistance || angular.length() * step > kTeleportAngle) {
        Place(b, b->target);
        b->moving = false;
        linear = angular = btVector3(0, 0, 0);
      }
    }
    body->setLinearVelocity(linear);
    body->setAngularVelocity(angular);
    body->setInterpolationLinearVelocity(linear);
    body->setInterpolationAngularVelocity(angular);
  }

  void Sync(bool force = false) {
    const unsigned long long epoch = Transform::globalVersion();
    if (!force && !dirty && epoch == syncedEpoch) return;
    dirty = false;
    syncedEpoch = epoch;
    if (refilterAll) {
      refilterAll = false;
      for (ColliderState* c : colliders) c->layerDirty = true;
    }
    for (BodyState* b : bodies)
      if (ChainHash(b->rigidbody->transform()) != b->chain) attachDirty = true;
    if (!attachDirty)
      for (ColliderState* c : colliders) {
        // Re-parenting changes the world version too; only then is the chain worth a look.
        if (c->collider->transform()->worldVersion() == c->version) continue;
        if (ChainHash(c->collider->transform()) != c->chain) {
          attachDirty = true;
          break;
        }
      }
    if (attachDirty) ResolveAttachments();
    for (ColliderState* c : colliders) SyncCollider(c);
    for (BodyState* b : bodies) SyncBody(b);
    for (btCollisionShape* s : retiredShapes) delete s;
    retiredShapes.clear();
  }

  void RefreshAabbs() {
    for (BodyState* b : bodies)
      if (b->aabbStale) {
        if (b->inWorld) world.updateSingleAabb(b->body);
        b->aabbStale = false;
      }
  }

  void FreeRetired() {
    for (ColliderState* c : retiredColliders) delete c;
    for (BodyState* b : retiredBodies) delete b;
    retiredColliders.clear();
    retiredBodies.clear();
  }

  // ------------------------------------------------------------ step

  void Step(float step) {
    if (step != dampingStep) {
      dampingStep = step;
      for (BodyState* b : bodies) b->propsDirty = true;
    }
    Sync(true);
    // Bullet refreshes the boxes of awake bodies itself; those that fell
    // asleep after their last move need it here.
    for (BodyState* b : bodies)
      if (b->aabbStale) {
        if (!b->body->isActive()) world.updateSingleAabb(b->body);
        b->aabbStale = false;
      }
    for (BodyState* b : bodies) {
      Rigidbody* rb = b->rigidbody;
      btRigidBody* body = b->body;
      if (rb->_isKinematic) {
        DriveKinematic(b, step);
      } else {
        if (rb->_pendingAngularAcceleration != Vec3(0)) {
          body->setAngularVelocity(body->getAngularVelocity() +
                                   ToBt(rb->_pendingAngularAcceleration * step) * body->getAngularFactor());
          body->activate(true);
        }
        ClampSpin(b);
      }
      rb->_pendingAngularAcceleration = Vec3(0);
      b->wasActive = body->isActive();
      b->stepVelocity = ToVec3(body->getLinearVelocity());
    }

    world.stepSimulation(step, 0);

    for (BodyState* b : bodies)
      if (b->moving) {
        Place(b, b->target);
        b->moving = false;
      }
    WriteBack();
    contacts.Collect(dispatcher);
    contacts.Dispatch();
    FreeRetired();
  }

  void ClampSpin(BodyState* b) {
    btVector3 w = b->body->getAngularVelocity();
    float max = b->rigidbody->_maxAngularVelocity;
    float len2 = w.length2();
    if (len2 > max * max) b->body->setAngularVelocity(w * (max / std::sqrt(len2)));
  }

  // Moved in this step: awake when it began, or woken during it (something hit it).
  static bool MovedInStep(const BodyState* b) {
    return !b->rigidbody->_isKinematic && (b->wasActive || b->body->isActive());
  }

  void WriteBack() {
    // Parents first, so a child body's pose is written over its moved parent.
    for (BodyState* b : bodies) {
      if (!MovedInStep(b)) continue;
      // Bullet's solver and its gyroscopic term leak a little motion into
      // frozen axes; frozen means exactly still.
      btRigidBody* body = b->body;
      body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
      body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
      ClampSpin(b);
      const btTransform& t = b->body->getWorldTransform();
      Quat q = ToQuat(t.getRotation());
      b->rigidbody->transform()->SetPositionAndRotation(ToVec3(t.getOrigin()) - q * b->com, q);
    }
    // Then agree on the new versions, so the next sync does not take the
    // write-back for a move by code.
    for (BodyState* b : bodies) {
      if (!MovedInStep(b)) continue;
      // Bullet sized the box before it moved the body; queries cull with it,
      // so it is brought up to date before the next query (or step).
      b->aabbStale = true;
      b->version = b->rigidbody->transform()->worldVersion();
      for (ColliderState* p : b->parts) Retake(p);
      for (ColliderState* c : b->triggers) {
        Retake(c);
        if (c->object) {
          c->object->setWorldTransform(ToBt(c->geometry.center, c->geometry.rotation));
          world.updateSingleAabb(c->object);
        }
      }
    }
  }

  // The collider moved with its body: new world primitive, same shape.
  void Retake(ColliderState* c) {
    Transform* tr = c->collider->transform();
    c->version = tr->worldVersion();
    ColliderGeometry g = c->collider->geometry();
    if (!g.SameDimensions(c->geometry)) c->shapeDirty = true;
    c->geometry = g;
  }

  // ------------------------------------------------------------ queries

  template <class F>
  static void ForEachSolid(const PhysicsObjectInfo* info, unsigned mask, F&& visit) {
    if (!info) return;
    if (ColliderState* c = info->single) {
      if (!c->trigger && ((mask >> c->layer) & 1u)) visit(c);
      return;
    }
    if (info->owner)
      for (ColliderState* p : info->owner->parts)
        if ((mask >> p->layer) & 1u) visit(p);
  }

  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, unsigned mask) {
    hit = RaycastHit{};
    Vec3 dir;
    if (!RayDirection(direction, dir) || !(maxDistance > 0)) return false;
    Sync();
    RefreshAabbs();
    float length = std::isfinite(maxDistance) ? maxDistance : kFarRay;
    struct Callback : btBroadphaseRayCallback {
      RayWinner winner;
      Vec3 origin, dir;
      unsigned mask;
      explicit Callback(float maxDistance) : winner(maxDistance) {}
      bool process(const btBroadphaseProxy* proxy) override {
        ForEachSolid(InfoOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, [&](ColliderState* c) {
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
      callback.m_rayDirectionInverse[k] = rayDir[k] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / rayDir[k];
      callback.m_signs[k] = callback.m_rayDirectionInverse[k] < 0;
    }
    callback.m_lambda_max = rayDir.dot(to - from);
    broadphase.rayTest(from, to, callback);
    return callback.winner.Fill(origin, dir, hit);
  }

  int RaycastFan(const Vec3& origin, std::span<const Vec3> directions, std::span<RaycastHit> hits, float maxDistance,
                 unsigned mask) {
    if (!(maxDistance > 0)) {
      for (size_t i = 0; i < std::min(directions.size(), hits.size()); ++i) hits[i] = RaycastHit{};
      return 0;
    }
    Sync();
    RefreshAabbs();
    candidates.clear();
    struct Gather : btBroadphaseAabbCallback {
      std::vector<RayFan::Candidate>* out;
      unsigned mask;
      bool process(const btBroadphaseProxy* proxy) override {
        ForEachSolid(InfoOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, [&](ColliderState* c) {
          out->push_back({&c->geometry, c->collider, c->serial});
        });
        return true;
      }
    } gather;
    gather.out = &candidates;
    gather.mask = mask;
    float reach = std::isfinite(maxDistance) ? maxDistance : kFarRay;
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
              if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && !rb->_state) _impl->AddBody(rb);
            } else if (auto* c = dynamic_cast<Collider*>(comp.get()); c && !c->_state) {
              _impl->AddCollider(c);
            }
          }
          return true;
        });
}

PhysicsWorld::~PhysicsWorld() {
  _impl.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return gCurrent; }

void PhysicsWorld::FixedStep(World&, float step) { _impl->Step(step); }

void PhysicsWorld::LayerChanged(GameObject& go) {
  _impl->dirty = true;
  for (const auto& comp : go.components())
    if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->_state) c->_state->layerDirty = true;
}

Vec3 PhysicsWorld::gravity() const { return _impl->gravity; }

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  _impl->gravity = gravity;
  _impl->dirty = true;
  _impl->world.setGravity(ToBt(gravity));
  for (BodyState* b : _impl->bodies) {
    b->propsDirty = true;
    if (b->body) b->body->activate(true);
  }
}

const LayerCollisionMatrix& PhysicsWorld::collisionMatrix() const { return _impl->matrix; }

void PhysicsWorld::SetCollisionMatrix(const LayerCollisionMatrix& matrix) {
  _impl->matrix = matrix;
  _impl->refilterAll = true;
  _impl->dirty = true;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  _impl->matrix.SetIgnore(a, b, ignore);
  _impl->refilterAll = true;
  _impl->dirty = true;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           unsigned layerMask) {
  return _impl->Raycast(origin, direction, hit, maxDistance, layerMask);
}

int PhysicsWorld::RaycastFan(const Vec3& origin, std::span<const Vec3> directions, std::span<RaycastHit> hits,
                             float maxDistance, unsigned layerMask) {
  return _impl->RaycastFan(origin, directions, hits, maxDistance, layerMask);
}

void PhysicsWorld::SyncTransforms() { _impl->Sync(); }
void PhysicsWorld::SettingsChanged() { _impl->dirty = true; }

int PhysicsWorld::colliderCount() const { return static_cast<int>(_impl->colliders.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(_impl->bodies.size()); }
size_t PhysicsWorld::contactPairCount() const { return _impl->contacts.pairCount(); }
btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() const { return &_impl->world; }

void PhysicsWorld::AddCollider(Collider* collider) { _impl->AddCollider(collider); }
void PhysicsWorld::RemoveCollider(Collider* collider) { _impl->RemoveCollider(collider); }
void PhysicsWorld::AddBody(Rigidbody* body) { _impl->AddBody(body); }
void PhysicsWorld::RemoveBody(Rigidbody* body) { _impl->RemoveBody(body); }

}  // namespace tiptoe
