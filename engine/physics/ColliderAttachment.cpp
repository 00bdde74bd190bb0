#include "engine/physics/ColliderAttachment.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {
namespace {

// Bullet shapes never get thinner than this (a box may shrink to nothing).
constexpr float kMinHalfSize = 1e-4f;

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

// A part's pose relative to its body, recomputed from world poses, wobbles in
// the last bits; only a real change (0.1 mm, 0.1 degree) rebuilds the body.
bool NearlySame(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) < 1e-8f; }
bool NearlySame(const Quat& a, const Quat& b) { return std::fabs(glm::dot(a, b)) > 1.f - 1e-6f; }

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

}  // namespace

ColliderAttachment::ColliderAttachment(btDiscreteDynamicsWorld& world, const LayerCollisionMatrix& matrix)
    : _world(world), _matrix(matrix) {}

uint64_t ColliderAttachment::ChainHash(const Transform* t) {
  uint64_t h = 1469598103934665603ull;
  for (; t; t = t->parent()) {
    h ^= reinterpret_cast<uintptr_t>(t);
    h *= 1099511628211ull;
  }
  return h;
}

int ColliderAttachment::Depth(const Transform* t) {
  int d = 0;
  for (t = t->parent(); t; t = t->parent()) ++d;
  return d;
}

bool ColliderAttachment::SamePartPose(const Vec3& positionA, const Quat& rotationA, const Vec3& positionB,
                                      const Quat& rotationB) {
  return NearlySame(positionA, positionB) && NearlySame(rotationA, rotationB);
}

BodyState* ColliderAttachment::FindBody(const Component* c) {
  for (Transform* t = c->transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->_state) return rb->_state;
  return nullptr;
}

// A collider whose body went: static (or another body's) from the next sync.
void ColliderAttachment::Orphan(ColliderState* c) {
  c->owner = nullptr;
  c->childIndex = -1;
  c->built = false;
}

void ColliderAttachment::Attach(ColliderState* c, BodyState* body) {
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

void ColliderAttachment::Detach(ColliderState* c) {
  BodyState* body = c->owner;
  if (!body) return;
  auto& list = c->trigger ? body->triggers : body->parts;
  list.erase(std::remove(list.begin(), list.end(), c), list.end());
  if (!c->trigger) body->shapeDirty = true;
  c->owner = nullptr;
  c->childIndex = -1;
}

void ColliderAttachment::Resolve(std::vector<BodyState*>& bodies, const std::vector<ColliderState*>& colliders) {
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

void ColliderAttachment::DestroyOwnObject(ColliderState* c) {
  if (!c->object) return;
  _world.removeCollisionObject(c->object);
  delete c->object;
  c->object = nullptr;
}

void ColliderAttachment::DestroyBody(BodyState* b) {
  if (b->body) {
    if (b->inWorld) _world.removeRigidBody(b->body);
    delete b->body;
    b->body = nullptr;
  }
  delete b->compound;
  b->compound = nullptr;
  b->inWorld = false;
}

void ColliderAttachment::Refilter(btCollisionObject* o) {
  if (!o->getBroadphaseHandle()) return;
  // Pairs are filtered when they form, so the object goes out and back in.
  int group = o->getBroadphaseHandle()->m_collisionFilterGroup;
  int mask = o->getBroadphaseHandle()->m_collisionFilterMask;
  if (auto* body = btRigidBody::upcast(o)) {
    _world.removeRigidBody(body);
    _world.addRigidBody(body, group, mask);
  } else {
    _world.removeCollisionObject(o);
    _world.addCollisionObject(o, group, mask);
  }
}

// Static scenery and triggers: one Bullet object per collider.
void ColliderAttachment::BuildOwnObject(ColliderState* c) {
  const PhysicMaterial& m = c->collider->material();
  c->layerBits = 1u << c->layer;
  c->collideMask = _matrix.Mask(c->layer);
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
    _world.addCollisionObject(c->object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  } else {
    // Kind, layer or shape changed: drop the old pairs so nothing stale survives.
    Refilter(c->object);
  }
  c->built = true;
}

void ColliderAttachment::RebuildBody(BodyState* b) {
  Rigidbody* rb = b->rigidbody;
  Transform* tr = rb->transform();
  const bool kinematic = rb->_isKinematic;
  if (b->body && b->inWorld) {
    _world.removeRigidBody(b->body);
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
  const bool direct = b->parts.size() == 1 &&
                      SamePartPose(b->parts[0]->localPosition, b->parts[0]->localRotation, b->com, Quat(1, 0, 0, 0));
  if (!direct) b->compound = new btCompoundShape(b->parts.size() > 8, static_cast<int>(b->parts.size()));
  btCollisionShape* shape = direct ? b->parts[0]->shape : b->compound;
  for (size_t i = 0; i < b->parts.size(); ++i) {
    ColliderState* p = b->parts[i];
    p->childIndex = static_cast<int>(i);
    if (b->compound) b->compound->addChildShape(ToBt(p->localPosition - b->com, p->localRotation), p->shape);
    b->layerBits |= 1u << p->layer;
    b->collideMask |= _matrix.Mask(p->layer);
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
  _world.addRigidBody(b->body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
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

void ColliderAttachment::ReplaceShape(ColliderState* c, const ColliderGeometry& g) {
  if (c->shape) _retiredShapes.push_back(c->shape);
  c->shape = MakeShape(g);
  c->shape->setUserPointer(c);
}

void ColliderAttachment::RetireShape(ColliderState* c) {
  if (c->shape) _retiredShapes.push_back(c->shape);
  c->shape = nullptr;
}

void ColliderAttachment::FreeRetiredShapes() {
  for (btCollisionShape* s : _retiredShapes) delete s;
  _retiredShapes.clear();
}

}  // namespace tiptoe
