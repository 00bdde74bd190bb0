#include "engine/resources/PrefabRef.h"

namespace tiptoe {

int PrefabRef::HashCode() const {
  // FNV-1a: the same on every platform and every run, unlike std::hash.
  uint32_t h = 2166136261u;
  for (unsigned char c : _path) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

std::shared_ptr<const Template> PrefabRef::Get() const {
  if (_path.empty()) return nullptr;
  return Templates::Load(_path);
}

GameObject* PrefabRef::Instantiate(Transform* parent) const {
  auto t = Get();
  return t ? Templates::Instantiate(*t, parent) : nullptr;
}

}  // namespace tiptoe
