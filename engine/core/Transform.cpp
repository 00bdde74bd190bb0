/*
 * Keeps the object tree and turns local poses into world poses on demand. Setters write the local
 * fields and call MarkDirty, which flags the subtree; world getters call UpdateWorld, which
 * refreshes the parents and then this transform. World-space setters first convert through the
 * parent's pose. A child is owned by its parent's list and a root by its scene's, and SetParent
 * moves that ownership between them.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace tiptoe {
namespace {
unsigned long long gVersionCounter = 1;
}

unsigned long long Transform::globalVersion() { return gVersionCounter; }

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::MarkDirty() {
  // A dirty transform always has a dirty subtree, so the walk stops there.
  if (_dirty) return;
  _dirty = true;
  // The counter is shared by all transforms, so no two changes get the same version. Two setters
  // with no world read between them bump it at most once, as the second finds the transform
  // already dirty.
  _version = ++gVersionCounter;
  for (auto& child : _children) child->transform()->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!_dirty) return;
  if (_parent) {
    // The parent comes first because the lines below read its cached fields directly. An unrotated
    // parent at (10, 0, 0) with scale 2 puts a local (1, 0, 0) at world (12, 0, 0).
    _parent->UpdateWorld();
    _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
    _worldPosition = Vec3(_parent->_localToWorld * Vec4(_localPosition, 1.f));
    _lossyScale = _parent->_lossyScale * _localScale;
    _localToWorld = _parent->_localToWorld * TRS(_localPosition, _localRotation, _localScale);
  } else {
    _worldRotation = _localRotation;
    _worldPosition = _localPosition;
    _lossyScale = _localScale;
    _localToWorld = TRS(_localPosition, _localRotation, _localScale);
  }
  _dirty = false;
}

unsigned long long Transform::worldVersion() const {
  // Clears the dirty flag so that the next move gets a new version; otherwise MarkDirty would
  // return early and an observer comparing versions would miss that move.
  UpdateWorld();
  return _version;
}

void Transform::SetLocalPosition(const Vec3& p) {
  _localPosition = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
  _localRotation = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
  _localScale = s;
  MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vec3& p, const Quat& q) {
  _localPosition = p;
  _localRotation = glm::normalize(q);
  MarkDirty();
}

Vec3 Transform::position() const {
  UpdateWorld();
  return _worldPosition;
}
Quat Transform::rotation() const {
  UpdateWorld();
  return _worldRotation;
}
Vec3 Transform::lossyScale() const {
  UpdateWorld();
  return _lossyScale;
}
const Mat4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return _localToWorld;
}

void Transform::SetPosition(const Vec3& p) {
  _localPosition = _parent ? Vec3(glm::inverse(_parent->localToWorldMatrix()) * Vec4(p, 1.f)) : p;
  MarkDirty();
}
void Transform::SetRotation(const Quat& q) {
  _localRotation = glm::normalize(_parent ? glm::inverse(_parent->rotation()) * q : q);
  MarkDirty();
}
void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(p, 1.f));
}
Vec3 Transform::TransformVector(const Vec3& v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0.f)); }

void Transform::Translate(const Vec3& delta, Space relativeTo) {
  // In Self space the delta is rotated but not scaled, so (1, 0, 0) moves one world unit whatever
  // the scale.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}
void Transform::Rotate(const Vec3& eulerDegrees, Space relativeTo) {
  Quat q = EulerToQuat(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(_localRotation * q);
  else
    SetRotation(q * rotation());
}
void Transform::Rotate(const Vec3& axis, float degrees, Space relativeTo) {
  Quat q = AngleAxis(degrees, axis);
  if (relativeTo == Space::Self)
    SetLocalRotation(_localRotation * q);
  else
    SetRotation(q * rotation());
}
void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat q = AngleAxis(degrees, axis);
  // Rotates the offset from the point, then adds the point back. Half a turn about the up axis
  // around (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0): the offset 2 becomes -2.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}
void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
  Vec3 d = target - position();
  // A target at this position gives no direction, so the rotation is kept.
  if (glm::length(d) > 1e-6f) SetRotation(LookRotation(d, worldUp));
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->_parent) t = t->_parent;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[index]->transform();
}

// Takes the first child matching each part and does not back up: with two children named "a", the
// path "a/b" searches only the first. An empty path gives null, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : at->_children)
      if (child->name() == part) {
        next = child->transform();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
  // parenting an object to itself.
  for (const Transform* t = this; t; t = t->_parent)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  if (_parent) {
    for (int i = 0; i < _parent->childCount(); ++i)
      if (_parent->_children[i].get() == self) return i;
  } else if (Scene* scene = self->scene()) {
    for (int i = 0; i < scene->rootCount(); ++i)
      if (scene->GetRoot(i) == self) return i;
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == self; });
    if (it == list.end()) return;
    // Ownership leaves the list before the erase, which would otherwise destroy the object. The
    // clamp then uses the shortened list: moving A to 1 in A, B, C inserts into B, C and gives B,
    // A, C.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
  };
  if (_parent)
    move(_parent->_children);
  else if (Scene* scene = self->scene())
    move(scene->_roots);
}

std::unique_ptr<GameObject> Transform::DetachChild(GameObject* child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& p) { return p.get() == child; });
  if (it == _children.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  _children.erase(it);
  return out;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  GameObject* self = gameObject();
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("SetParent: \"" + newParent->name() + "\" is a descendant of \"" + self->name() + "\"");
    return;
  }
  // Read before detaching, while _parent still leads to the old world pose.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();

  std::unique_ptr<GameObject> owned =
      _parent ? _parent->DetachChild(self) : (self->scene() ? self->scene()->ReleaseRoot(self) : nullptr);
  // _parent is not changed yet, so an object that no list owns keeps its old one.
  if (!owned) return;
  _parent = newParent;
  Scene* scene;
  if (newParent) {
    scene = newParent->gameObject()->scene();
    newParent->_children.push_back(std::move(owned));
  } else {
    scene = self->scene();
    if (!scene && World::Exists()) scene = World::Current().activeScene();
    scene->AdoptRoot(std::move(owned));
  }
  // The scene pointer is stored per object, so the moved descendants need the new one too.
  self->VisitDepthFirst(true, [&](const GameObject& g) {
    const_cast<GameObject&>(g)._scene = scene;
    return true;
  });

  _dirty = false;  // force MarkDirty to walk the subtree
  if (worldPositionStays) {
    if (newParent) {
      Quat parentRot = newParent->rotation();
      Vec3 parentScale = newParent->lossyScale();
      _localPosition = Vec3(glm::inverse(newParent->localToWorldMatrix()) * Vec4(worldPos, 1.f));
      _localRotation = glm::normalize(glm::inverse(parentRot) * worldRot);
      // Scale is divided per axis, so world 6 under parent scale 2 becomes local 3; a zero parent
      // axis gives 0 instead of a division by zero.
      _localScale = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                         parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                         parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    } else {
      _localPosition = worldPos;
      _localRotation = worldRot;
      _localScale = worldScale;
    }
  }
  MarkDirty();
  if (!World::Current().building()) self->RefreshActiveInHierarchy();
}

}  // namespace tiptoe
