#pragma once
// A simulated body. The colliders on its object and on descendants that have
// no nearer Rigidbody of their own make up its shape (one compound body).
//
// Dynamic bodies are moved by the simulation, which writes their pose back to
// the transform after each fixed step; moving the transform from code (or one
// of its ancestors) teleports the body and keeps its velocity. Kinematic
// bodies follow their transform: moved by code, a kinematic body travels to
// its new pose during the next fixed step with the velocity that takes it
// there, so it carries what rests on it (moving platforms, a tilting floor)
// and pushes dynamic bodies out of its way; velocity() reads that velocity.
// A move of more than 1 unit or 0.5 radians in one step is a jump instead: it
// arrives at once and throws nothing.
//
// Units: mass in kilograms (1 by default), velocities in units per second and
// radians per second, forces in newtons; everything in world space unless the
// name says "relative". Without a PhysicsWorld in the world, a body keeps its
// settings and velocity and does nothing.
#include <limits>

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"

class btRigidBody;

namespace tiptoe {

struct BodyState;

enum class ForceMode {
  Force,           ///< newtons, applied over the next step (mass matters)
  Acceleration,    ///< units/s², applied over the next step (mass ignored)
  Impulse,         ///< newton-seconds, applied at once (mass matters)
  VelocityChange,  ///< units/s, applied at once (mass ignored)
};

/// Motions a body may not perform, per world axis. The numbers are stored in content.
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<unsigned>(a) & static_cast<unsigned>(RigidbodyConstraints::FreezeAll));
}
/// True when `set` holds every flag of `flags`.
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) { return (set & flags) == flags; }

class Rigidbody : public Component {
  TIPTOE_COMPONENT(Rigidbody)

 public:
  /// Leaves the physics world at once.
  ~Rigidbody() override;

  // ---- settings (all may change at run time) ----
  /// Mass in kilograms, 1 by default.
  float mass() const { return _mass; }
  /// Kept at 1e-7 or more.
  void SetMass(float mass);
  /// Linear drag: each second the speed is divided by (1 + drag) roughly; 0 by default.
  float drag() const { return _drag; }
  /// Negative values count as 0.
  void SetDrag(float drag);
  /// Angular drag, 0.05 by default.
  float angularDrag() const { return _angularDrag; }
  /// Negative values count as 0.
  void SetAngularDrag(float drag);
  /// Whether the world's gravity pulls the body (true by default).
  bool useGravity() const { return _useGravity; }
  /// Turns gravity on or off for this body; it wakes.
  void SetUseGravity(bool use);
  /// Whether code moves the body through its transform (false by default).
  bool isKinematic() const { return _isKinematic; }
  /// Switches between driven by code and moved by the simulation; the body is rebuilt.
  void SetIsKinematic(bool kinematic);
  /// The frozen axes (None by default).
  RigidbodyConstraints constraints() const { return _constraints; }
  /// Frozen axes keep their position or rotation; velocities along them read zero.
  void SetConstraints(RigidbodyConstraints constraints);
  /// Centre of mass in the object's local space, unscaled. Until set, the
  /// volume-weighted centre of the colliders.
  Vec3 centerOfMass() const;
  /// Sets the centre of mass in local space, unscaled units; the body is rebuilt.
  void SetCenterOfMass(const Vec3& local);
  /// Back to the centre computed from the colliders.
  void ResetCenterOfMass();
  /// The centre of mass in world space, units.
  Vec3 worldCenterOfMass() const;
  /// Spin is limited to this many radians per second (7 by default).
  float maxAngularVelocity() const { return _maxAngularVelocity; }
  /// Negative values count as 0.
  void SetMaxAngularVelocity(float radiansPerSecond);

  // ---- motion ----
  /// World velocity in units per second (a kinematic body: the one that takes it to its target).
  Vec3 velocity() const;
  /// Wakes the body. Ignored by kinematic bodies, which move with their transform.
  void SetVelocity(const Vec3& velocity);
  /// World angular velocity in radians per second.
  Vec3 angularVelocity() const;
  /// Wakes the body. Ignored by kinematic bodies.
  void SetAngularVelocity(const Vec3& radiansPerSecond);
  /// Velocity of the body's material at a world point.
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;

  /// Forces and torques wake the body; kinematic bodies ignore them. Impulse
  /// and velocity-change modes show in velocity() at once.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  /// AddForce with the force given in the object's local axes.
  void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
  /// A world torque in newton-metres (or as `mode` says) about the centre of mass.
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  /// AddTorque with the torque given in the object's local axes.
  void AddRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);
  /// A force at a world point: the push plus the torque about the centre of mass.
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);

  /// The pose of the body's object.
  Vec3 position() const;
  /// The rotation of the body's object.
  Quat rotation() const;
  /// Moves the object; for a kinematic body the move happens during the next
  /// step and carries what rests on it.
  void MovePosition(const Vec3& position);
  /// Turns the object; for a kinematic body the turn happens during the next step.
  void MoveRotation(const Quat& rotation);

  /// A body at rest for half a second sleeps until something touches, moves or
  /// pushes it; a kinematic body sleeps once code has left it alone that long.
  /// A body moved by code reads awake at once.
  bool IsSleeping() const;
  /// Stops the body and puts it to sleep. Ignored by kinematic bodies.
  void Sleep();
  /// Wakes the body so the next step moves it.
  void WakeUp();

  /// Joins the physics world, if there is one.
  void OnEnable() override;
  /// Leaves the physics world; its colliders become static or another body's.
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class BodySync;
  friend class ColliderAttachment;

  /// Bullet's body, once the physics world has built it.
  btRigidBody* simulated() const;
  /// `rebuild`: mass, kind or centre changed (the body is rebuilt); otherwise
  /// gravity, drag or constraints (re-applied). Either way the body wakes.
  void SettingsChanged(bool rebuild);

  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  bool _explicitCenterOfMass = false;
  Vec3 _centerOfMass{0};
  float _maxAngularVelocity = 7;

  // Motion while no simulation holds the body (no physics world yet, or
  // between registration and the next sync).
  Vec3 _velocity{0};
  Vec3 _angularVelocity{0};
  Vec3 _pendingForce{0};
  Vec3 _pendingTorque{0};
  Vec3 _pendingTorqueImpulse{0};
  Vec3 _pendingAngularAcceleration{0};
  bool _sleepRequested = false;

  BodyState* _state = nullptr;  // set while a physics world simulates it
};

}  // namespace tiptoe
