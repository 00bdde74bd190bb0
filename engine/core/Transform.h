#pragma once
// Position, rotation and scale in a tree. Child order is hierarchy order. The
// world pose is computed on demand and cached until this transform or one of
// its ancestors moves; worldVersion() tells observers (physics) that it moved.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace tiptoe {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  /// Identity pose; GameObject creates the one each object has.
  Transform();
  ~Transform() override;

  /// Pose relative to the parent, in world units; rotations as quaternions or Euler degrees.
  Vec3 localPosition() const { return _localPosition; }
  void SetLocalPosition(const Vec3& p);
  Quat localRotation() const { return _localRotation; }
  void SetLocalRotation(const Quat& q);
  Vec3 localEulerAngles() const { return QuatToEuler(_localRotation); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
  Vec3 localScale() const { return _localScale; }
  void SetLocalScale(const Vec3& s);
  /// Both at once, with one dirty mark.
  void SetLocalPositionAndRotation(const Vec3& p, const Quat& q);

  /// Pose in world space (cached until something up the tree moves).
  Vec3 position() const;
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q);
  /// Product of the scales up the tree (exact without rotated non-uniform scale).
  Vec3 lossyScale() const;

  /// World-space unit axes of the transform (+Z, +X, +Y).
  Vec3 forward() const { return rotation() * Vectors::kForward; }
  Vec3 right() const { return rotation() * Vectors::kRight; }
  Vec3 up() const { return rotation() * Vectors::kUp; }
  /// Turns the transform so that its forward points along `direction`.
  void SetForward(const Vec3& direction) { SetRotation(LookRotation(direction, Vectors::kUp)); }

  /// Cached; valid until this transform or an ancestor moves.
  const Mat4& localToWorldMatrix() const;
  /// Inverse of localToWorldMatrix, computed on each call.
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  /// Local point to world, and back (position, rotation and scale).
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  /// Rotation only.
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
  /// Rotation and scale.
  Vec3 TransformVector(const Vec3& v) const;

  /// Moves by `delta` world units along local axes (Self) or world axes.
  void Translate(const Vec3& delta, Space relativeTo = Space::Self);
  /// Turns by Euler degrees, or by `degrees` about `axis`, in local or world axes.
  void Rotate(const Vec3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space relativeTo = Space::Self);
  /// Orbits `point` about a world axis by `degrees`, turning the transform with it.
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  /// Points forward at a world point; unchanged when the point is where the transform is.
  void LookAt(const Vec3& target, const Vec3& worldUp = Vectors::kUp);

  /// None for a scene root.
  Transform* parent() const { return _parent; }
  /// The topmost ancestor (this for a root).
  Transform* root() const;
  /// Moves this object under `parent` (none: to its scene's roots). With
  /// `worldPositionStays` the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// Direct children, active or not.
  int childCount() const { return static_cast<int>(_children.size()); }
  /// The child at `index` in hierarchy order; nullptr out of range.
  Transform* GetChild(int index) const;
  /// Follows "a/b/c" from the direct children, inactive ones included; none when missing.
  Transform* Find(std::string_view path) const;
  /// True for `ancestor` itself and anything below it.
  bool IsChildOf(const Transform* ancestor) const;
  /// Position among the parent's children (or the scene's roots).
  int GetSiblingIndex() const;
  /// Moves among the siblings; `index` is clamped to the list.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

  /// Changes whenever the world pose may have changed.
  unsigned long long worldVersion() const;
  /// Changes whenever any transform's world pose may have changed (observers
  /// that hold still while it does can skip their checks).
  static unsigned long long globalVersion();

 private:
  friend class GameObject;
  friend class Scene;
  friend class World;

  void MarkDirty();
  void UpdateWorld() const;
  std::unique_ptr<GameObject> DetachChild(GameObject* child);

  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  Transform* _parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;

  mutable bool _dirty = true;
  mutable Vec3 _worldPosition{0};
  mutable Quat _worldRotation{1, 0, 0, 0};
  mutable Vec3 _lossyScale{1};
  mutable Mat4 _localToWorld{1};
  unsigned long long _version = 1;
};

}  // namespace tiptoe
