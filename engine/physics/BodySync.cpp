#include "engine/physics/BodySync.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderAttachment.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {
namespace {

// Below these speeds (units/s, rad/s) a body counts as resting and may fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// A kinematic body moved further than this in one step (units, radians) was
// placed, not driven: it jumps there and throws nothing.
constexpr float kTeleportDistance = 1.f;
constexpr float kTeleportAngle = 0.5f;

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

}  // namespace

BodySync::BodySync(btDiscreteDynamicsWorld& world, ColliderAttachment& attachment)
    : _world(world), _attachment(attachment) {
  _world.setGravity(ToBt(_gravity));
}

void BodySync::SetGravity(const Vec3& gravity) {
  _gravity = gravity;
  _world.setGravity(ToBt(gravity));
}

void BodySync::ApplyProps(BodyState* b) {
  Rigidbody* rb = b->rigidbody;
  btRigidBody* body = b->body;
  const bool kinematic = rb->_isKinematic;
  body->setGravity(rb->_useGravity && !kinematic ? ToBt(_gravity) : btVector3(0, 0, 0));
  body->setDamping(BulletDamping(rb->_drag, _dampingStep), BulletDamping(rb->_angularDrag, _dampingStep));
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
void BodySync::TakePending(BodyState* b) {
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

void BodySync::WakeRegion(const btVector3& min, const btVector3& max) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (auto* body = btRigidBody::upcast(o); body && !body->isStaticOrKinematicObject()) body->activate(true);
      return true;
    }
  } waker;
  btVector3 pad(0.05f, 0.05f, 0.05f);
  _world.getBroadphase()->aabbTest(min - pad, max + pad, waker);
}

void BodySync::WakeAround(const ColliderGeometry& g) {
  Vec3 min, max;
  g.Aabb(min, max);
  WakeRegion(ToBt(min), ToBt(max));
}

void BodySync::SyncCollider(ColliderState* c) {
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
    _attachment.ReplaceShape(c, g);
  }

  if (c->owner && !c->trigger) {
    // A solid part: its pose relative to the body's object goes into the compound.
    BodyState* b = c->owner;
    Transform* btr = b->rigidbody->transform();
    Quat inv = glm::inverse(btr->rotation());
    Vec3 localPos = inv * (g.center - btr->position());
    Quat localRot = glm::normalize(inv * g.rotation);
    if (newShape || c->layerDirty || c->materialDirty || !c->built ||
        !ColliderAttachment::SamePartPose(localPos, localRot, c->localPosition, c->localRotation))
      b->shapeDirty = true;
    c->localPosition = localPos;
    c->localRotation = localRot;
    c->built = true;
  } else {
    bool wasBuilt = c->built && c->object;
    if (!wasBuilt || newShape || c->layerDirty) {
      _attachment.BuildOwnObject(c);
    } else {
      if (c->materialDirty) {
        c->object->setFriction(col->material().friction);
        c->object->setRestitution(col->material().bounciness);
      }
      c->object->setWorldTransform(ToBt(g.center, g.rotation));
      _world.updateSingleAabb(c->object);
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

void BodySync::SyncBody(BodyState* b) {
  Rigidbody* rb = b->rigidbody;
  Transform* tr = rb->transform();
  bool fresh = !b->body;
  if (b->shapeDirty || fresh) {
    _attachment.RebuildBody(b);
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
        _world.updateSingleAabb(b->body);
      }
    }
  }
  if (b->propsDirty) ApplyProps(b);
}

// The broadphase box of a kinematic body on its way: from its pose to its target.
void BodySync::CoverMove(BodyState* b) {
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
  if (b->body->getBroadphaseHandle())
    _world.getBroadphase()->setAabb(b->body->getBroadphaseHandle(), min, max, _world.getDispatcher());
  WakeRegion(min, max);
}

// Puts a kinematic body where code moved it.
void BodySync::Place(BodyState* b, const btTransform& pose) {
  b->body->setWorldTransform(pose);
  b->body->setInterpolationWorldTransform(pose);
  _world.updateSingleAabb(b->body);
}

// Before a step: the velocity that drives each kinematic body to its target.
void BodySync::DriveKinematic(BodyState* b, float step) {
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

void BodySync::RefreshAabbs(const std::vector<BodyState*>& bodies) {
  for (BodyState* b : bodies)
    if (b->aabbStale) {
      if (b->inWorld) _world.updateSingleAabb(b->body);
      b->aabbStale = false;
    }
}

void BodySync::ClampSpin(BodyState* b) {
  btVector3 w = b->body->getAngularVelocity();
  float max = b->rigidbody->_maxAngularVelocity;
  float len2 = w.length2();
  if (len2 > max * max) b->body->setAngularVelocity(w * (max / std::sqrt(len2)));
}

// Moved in this step: awake when it began, or woken during it (something hit it).
bool BodySync::MovedInStep(const BodyState* b) {
  return !b->rigidbody->_isKinematic && (b->wasActive || b->body->isActive());
}

void BodySync::WriteBack(const std::vector<BodyState*>& bodies) {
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
        _world.updateSingleAabb(c->object);
      }
    }
  }
}

// The collider moved with its body: new world primitive, same shape.
void BodySync::Retake(ColliderState* c) {
  Transform* tr = c->collider->transform();
  c->version = tr->worldVersion();
  ColliderGeometry g = c->collider->geometry();
  if (!g.SameDimensions(c->geometry)) c->shapeDirty = true;
  c->geometry = g;
}

void BodySync::BeginStep(const std::vector<BodyState*>& bodies, float step) {
  // Bullet refreshes the boxes of awake bodies itself; those that fell
  // asleep after their last move need it here.
  for (BodyState* b : bodies)
    if (b->aabbStale) {
      if (!b->body->isActive()) _world.updateSingleAabb(b->body);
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
}

void BodySync::EndStep(const std::vector<BodyState*>& bodies) {
  for (BodyState* b : bodies)
    if (b->moving) {
      Place(b, b->target);
      b->moving = false;
    }
  WriteBack(bodies);
}

}  // namespace tiptoe
