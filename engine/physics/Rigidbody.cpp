/*
 * Keeps a body's settings and sends motion calls to one of two places: the Bullet body when
 * simulated() finds one, otherwise fields held here until a simulation takes over. Enabling and
 * disabling register the body with the current PhysicsWorld, and _state is the link between the
 * two. Setters that change how Bullet must treat the body mark that state dirty and wake it,
 * leaving the world to catch up later; constraints are also pushed to Bullet at once. Settings
 * read from content pass through the same setters.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PropertyField.h"

namespace tiptoe {
namespace {

// Turns freeze flags into a factor per world axis, 0 for frozen and 1 for free, so multiplying a
// vector by it removes the frozen parts. FreezePositionY alone gives (1, 0, 1).
Vec3 LinearMask(RigidbodyConstraints c) {
  using C = RigidbodyConstraints;
  return Vec3(HasAll(c, C::FreezePositionX) ? 0.f : 1.f, HasAll(c, C::FreezePositionY) ? 0.f : 1.f,
              HasAll(c, C::FreezePositionZ) ? 0.f : 1.f);
}
Vec3 AngularMask(RigidbodyConstraints c) {
  using C = RigidbodyConstraints;
  return Vec3(HasAll(c, C::FreezeRotationX) ? 0.f : 1.f, HasAll(c, C::FreezeRotationY) ? 0.f : 1.f,
              HasAll(c, C::FreezeRotationZ) ? 0.f : 1.f);
}

}  // namespace

// A body still registered must leave the world here, or the world would keep a pointer to a
// destroyed component.
Rigidbody::~Rigidbody() {
  if (_state)
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->RemoveBody(this);
}

void Rigidbody::OnEnable() {
  // The _state test keeps a body that is already registered from being added twice.
  if (PhysicsWorld* physics = PhysicsWorld::Current(); physics && !_state) physics->AddBody(this);
}

void Rigidbody::OnDisable() {
  if (!_state) return;
  // With no current world there is nothing to unregister from, so the link is just dropped and
  // later calls fall back to the stored fields.
  if (PhysicsWorld* physics = PhysicsWorld::Current())
    physics->RemoveBody(this);
  else
    _state = nullptr;
}

// Can be nullptr even after registration, because the state exists before its Bullet body is
// built. Callers therefore test this result and not _state.
btRigidBody* Rigidbody::simulated() const { return _state ? _state->body : nullptr; }

void Rigidbody::SettingsChanged(bool rebuild) {
  // Only a flag is set here, so several changes in a row cost one update when the world next
  // handles them.
  if (_state) {
    (rebuild ? _state->shapeDirty : _state->propsDirty) = true;
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SettingsChanged();
  }
  // Runs without a state too, where it clears a stored sleep request.
  WakeUp();
}

// ---------------------------------------------------------------- settings

void Rigidbody::SetMass(float mass) {
  // The floor keeps the mass above zero, which AddForce relies on when it divides an impulse by
  // it.
  mass = std::max(mass, 1e-7f);
  if (mass == _mass) return;
  _mass = mass;
  SettingsChanged(true);
}

void Rigidbody::SetDrag(float drag) {
  drag = std::max(drag, 0.f);
  if (drag == _drag) return;
  _drag = drag;
  SettingsChanged(false);
}

void Rigidbody::SetAngularDrag(float drag) {
  drag = std::max(drag, 0.f);
  if (drag == _angularDrag) return;
  _angularDrag = drag;
  SettingsChanged(false);
}

void Rigidbody::SetUseGravity(bool use) {
  if (use == _useGravity) return;
  _useGravity = use;
  SettingsChanged(false);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == _isKinematic) return;
  _isKinematic = kinematic;
  // Clears the stored velocities, so motion from before the switch does not come back through them
  // if the body turns dynamic again.
  if (kinematic) _velocity = _angularVelocity = Vec3(0);
  SettingsChanged(true);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  // Drops bits that are not freeze flags before comparing and storing: 3 becomes 2, which is
  // FreezePositionX.
  constraints = constraints & RigidbodyConstraints::FreezeAll;
  if (constraints == _constraints) return;
  _constraints = constraints;
  Vec3 linear = LinearMask(constraints), angular = AngularMask(constraints);
  _velocity *= linear;
  _angularVelocity *= angular;
  // Apply at once, so the frozen velocities already read zero.
  if (btRigidBody* body = simulated()) {
    // The factors go in as well as the masked velocities, since Bullet applies them to later
    // forces and impulses; masking the velocities alone would let the next push move a frozen
    // axis.
    body->setLinearFactor(ToBt(linear));
    body->setAngularFactor(ToBt(angular));
    body->setLinearVelocity(body->getLinearVelocity() * ToBt(linear));
    body->setAngularVelocity(body->getAngularVelocity() * ToBt(angular));
  }
  SettingsChanged(false);
}

Vec3 Rigidbody::centerOfMass() const {
  // An explicit centre wins. Otherwise the centre held in the state is used, or the object's
  // origin while there is no state.
  if (_explicitCenterOfMass) return _centerOfMass;
  return _state ? _state->com : Vec3(0);
}

void Rigidbody::SetCenterOfMass(const Vec3& local) {
  // Equality counts only when a centre is already explicit. Setting (0, 0, 0) on a new body
  // matches the field's default but must still replace the computed centre.
  if (_explicitCenterOfMass && local == _centerOfMass) return;
  _explicitCenterOfMass = true;
  _centerOfMass = local;
  SettingsChanged(true);
}

void Rigidbody::ResetCenterOfMass() {
  if (!_explicitCenterOfMass) return;
  _explicitCenterOfMass = false;
  SettingsChanged(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  const Transform* tr = transform();
  // Rotates and translates but does not scale. With the object turned 90 degrees about Z, a local
  // centre of (1, 0, 0) lies at position + (0, 1, 0).
  return tr->position() + tr->rotation() * centerOfMass();
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = std::max(radiansPerSecond, 0.f); }

// ---------------------------------------------------------------- motion

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* body = simulated()) return ToVec3(body->getLinearVelocity());
  return _velocity;
}

void Rigidbody::SetVelocity(const Vec3& v) {
  if (_isKinematic) return;
  if (btRigidBody* body = simulated()) {
    // Bullet stores the velocity as given, so frozen axes must be masked out here.
    body->setLinearVelocity(ToBt(v) * body->getLinearFactor());
    body->activate(true);
  } else {
    _velocity = v * LinearMask(_constraints);
    // A new velocity cancels a stored Sleep(), matching activate() on the simulated side.
    _sleepRequested = false;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* body = simulated()) return ToVec3(body->getAngularVelocity());
  return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (_isKinematic) return;
  if (btRigidBody* body = simulated()) {
    body->setAngularVelocity(ToBt(w) * body->getAngularFactor());
    body->activate(true);
  } else {
    _angularVelocity = w * AngularMask(_constraints);
    _sleepRequested = false;
  }
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  // Linear velocity plus spin times the offset from the centre of mass. Spinning at (0, 0, 2), a
  // point 1 unit along X adds (0, 2, 0).
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (_isKinematic) return;
  btRigidBody* body = simulated();
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      // Both modes end up as a force: an acceleration of 3 on a mass of 2 becomes 6 newtons.
      // Without a Bullet body, forces add up in _pendingForce.
      Vec3 f = mode == ForceMode::Force ? force : force * _mass;
      if (body)
        body->applyCentralForce(ToBt(f));
      else
        _pendingForce += f;
      break;
    }
    // Bullet divides by the mass and applies the linear factor itself; the stored path does both
    // by hand. An impulse of 10 on a mass of 2 adds 5 units per second.
    case ForceMode::Impulse:
      if (body)
        body->applyCentralImpulse(ToBt(force));
      else
        _velocity += force / _mass * LinearMask(_constraints);
      break;
    case ForceMode::VelocityChange:
      // Setting a velocity bypasses Bullet's own masking, so the factor is applied to the added
      // part.
      if (body)
        body->setLinearVelocity(body->getLinearVelocity() + ToBt(force) * body->getLinearFactor());
      else
        _velocity += force * LinearMask(_constraints);
      break;
  }
  WakeUp();
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) {
  AddForce(transform()->rotation() * localForce, mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (_isKinematic) return;
  btRigidBody* body = simulated();
  switch (mode) {
    case ForceMode::Force:
      if (body)
        body->applyTorque(ToBt(torque));
      else
        _pendingTorque += torque;
      break;
    // Goes to the pending field whether or not a Bullet body exists, unlike the other three modes.
    case ForceMode::Acceleration:
      // Applied over the next step, whatever the body's inertia.
      _pendingAngularAcceleration += torque;
      break;
    // Turning this into spin needs the body's inertia, which is not known here without a Bullet
    // body, so the impulse is kept as it is.
    case ForceMode::Impulse:
      if (body)
        body->applyTorqueImpulse(ToBt(torque));
      else
        _pendingTorqueImpulse += torque;
      break;
    case ForceMode::VelocityChange:
      if (body)
        body->setAngularVelocity(body->getAngularVelocity() + ToBt(torque) * body->getAngularFactor());
      else
        _angularVelocity += torque * AngularMask(_constraints);
      break;
  }
  WakeUp();
}

void Rigidbody::AddRelativeTorque(const Vec3& localTorque, ForceMode mode) {
  AddTorque(transform()->rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (_isKinematic) return;
  Vec3 arm = worldPoint - worldCenterOfMass();
  // Acceleration and velocity change act as the force or impulse that gives
  // the whole body that acceleration or change.
  bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  // Scaling by mass turns the mass-free modes into their force or impulse twins, which lets the
  // torque below use the same vector. A velocity change of 3 on a mass of 2 is an impulse of 6,
  // and AddForce divides it back to 3.
  Vec3 f = mode == ForceMode::Force || mode == ForceMode::Impulse ? force : force * _mass;
  AddForce(f, instant ? ForceMode::Impulse : ForceMode::Force);
  // The force is masked before the cross product, so a push along a frozen axis gives no torque
  // either. The arm is measured from the centre of mass, and a force through that point gives zero
  // torque.
  AddTorque(glm::cross(arm, f * LinearMask(_constraints)), instant ? ForceMode::Impulse : ForceMode::Force);
}

Vec3 Rigidbody::position() const { return transform()->position(); }
Quat Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::MovePosition(const Vec3& position) {
  // Only the transform is written; the Bullet body is not touched here, and the changed transform
  // version is how a pending move is noticed.
  transform()->SetPosition(position);
  WakeUp();
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  transform()->SetRotation(rotation);
  WakeUp();
}

bool Rigidbody::IsSleeping() const {
  if (btRigidBody* body = simulated()) {
    // Moved by code since physics last looked: it wakes when physics catches up.
    if (!_isKinematic && transform()->worldVersion() != _state->version) return false;
    return body->getActivationState() == ISLAND_SLEEPING;
  }
  return _sleepRequested;
}

void Rigidbody::Sleep() {
  if (_isKinematic) return;
  if (btRigidBody* body = simulated()) {
    // Velocities are cleared before the state changes, so the body does not resume its old motion
    // when it wakes.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
  } else {
    _velocity = _angularVelocity = Vec3(0);
    _sleepRequested = true;
  }
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = simulated()) {
    // A kinematic body is left alone here, so calling WakeUp() on a simulated one has no effect.
    if (!_isKinematic) body->activate(true);
  } else {
    _sleepRequested = false;
  }
}

// ---------------------------------------------------------------- content

namespace {

// These checks return nullptr for a good value and an error text otherwise. They are stricter than
// the setters: a mass of 0 is an error here, while SetMass() raises it to its minimum.
const char* CheckMass(const float& m) { return m > 0 ? nullptr : "mass must be above 0"; }
const char* CheckDrag(const float& d) { return d >= 0 ? nullptr : "drag cannot be negative"; }

struct ConstraintName {
  const char* name;
  RigidbodyConstraints value;
};
// Names match exactly, including case. The combined names let one string stand for several flags.
constexpr ConstraintName kConstraintNames[] = {
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
};

bool ReadConstraint(const JsonValue& v, RigidbodyConstraints& out, std::string& error) {
  if (v.IsNumber()) {
    double d = v.AsNumber();
    unsigned all = static_cast<unsigned>(RigidbodyConstraints::FreezeAll);
    // The sign is tested first because converting a negative double to unsigned is undefined.
    // After that, fractions such as 2.5 and stray bits such as those in 3 are refused, while 112
    // passes as FreezeRotation (16 + 32 + 64).
    if (d < 0 || d != static_cast<double>(static_cast<unsigned>(d)) || (static_cast<unsigned>(d) & ~all)) {
      error = "constraints " + std::to_string(d) + " is not a set of freeze flags (2..126, even)";
      return false;
    }
    out = static_cast<RigidbodyConstraints>(static_cast<unsigned>(d));
    return true;
  }
  if (v.IsString()) {
    for (const auto& c : kConstraintNames)
      if (v.AsString() == c.name) {
        out = c.value;
        return true;
      }
    error = "unknown constraint \"" + v.AsString() + "\"";
    return false;
  }
  error = std::string("expected freeze flags (a number, a name or a list of names), found ") +
          JsonValue::TypeName(v.type());
  return false;
}

// Accepts one value or a list whose flags are combined: FreezePositionX with FreezeRotationZ gives
// 2 | 64 = 66. An empty list means no constraints. The body changes only after everything has
// parsed, so a bad item leaves its old constraints in place.
bool ReadConstraints(Rigidbody& body, const JsonValue& v, FieldContext&, std::string& error) {
  RigidbodyConstraints result = RigidbodyConstraints::None;
  if (v.IsArray()) {
    for (const JsonValue& item : v.items()) {
      RigidbodyConstraints one;
      if (!ReadConstraint(item, one, error)) return false;
      result = result | one;
    }
  } else if (!ReadConstraint(v, result, error)) {
    return false;
  }
  body.SetConstraints(result);
  return true;
}

}  // namespace

// Fields are bound to setters rather than members, so loaded values get the same clamping and
// dirty marking as values set from code. Giving a centerOfMass also makes it explicit.
TIPTOE_REGISTER_COMPONENT(Rigidbody, [](auto& t) {
  PropertyField(t, "mass", &Rigidbody::SetMass, &CheckMass);
  PropertyField(t, "drag", &Rigidbody::SetDrag, &CheckDrag);
  PropertyField(t, "angularDrag", &Rigidbody::SetAngularDrag, &CheckDrag);
  PropertyField(t, "useGravity", &Rigidbody::SetUseGravity);
  PropertyField(t, "isKinematic", &Rigidbody::SetIsKinematic);
  t.Custom("constraints", &ReadConstraints);
  PropertyField(t, "centerOfMass", &Rigidbody::SetCenterOfMass);
})

}  // namespace tiptoe
