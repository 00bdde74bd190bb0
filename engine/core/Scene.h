#pragma once
// A loaded scene: an ordered list of root objects it owns. The world always has
// a persistent scene for objects marked to survive scene loads.
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tiptoe {

class GameObject;

class Scene {
 public:
  /// Empty; the world creates scenes (World::CreateScene).
  explicit Scene(std::string name, bool persistent = false);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The name given at creation.
  const std::string& name() const { return _name; }
  /// True for the world's scene of objects that survive loads.
  bool isPersistent() const { return _persistent; }
  /// Root objects, active or not.
  int rootCount() const { return static_cast<int>(_roots.size()); }
  /// The root at `index`, 0..rootCount()-1.
  GameObject* GetRoot(int index) const {
    assert(index >= 0 && index < rootCount());
    return _roots[index].get();
  }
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
