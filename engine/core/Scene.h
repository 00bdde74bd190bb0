#pragma once
// A loaded scene: an ordered list of root objects it owns. The world always has
// a persistent scene for objects marked to survive scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tiptoe {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name, bool persistent = false);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }
  bool isPersistent() const { return _persistent; }
  int rootCount() const { return static_cast<int>(_roots.size()); }
  GameObject* GetRoot(int index) const { return _roots[index].get(); }
  /// First root with this name, active or not.
  GameObject* FindRoot(std::string_view name) const;

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  void AdoptRoot(std::unique_ptr<GameObject> go, int index = -1);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject* go);

  std::string _name;
  bool _persistent;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace tiptoe
