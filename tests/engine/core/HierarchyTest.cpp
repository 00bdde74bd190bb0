/*
 * Checks how objects are found in the parent and child tree, and how poses and active flags follow
 * when the tree changes. Each test builds a small tree and then asks through GameObject, Transform
 * or the component lookups. Results depend on the order in which children are created, since that
 * is the sibling order the lookups walk. Poses are compared with a small tolerance because they
 * come out of products of transforms.
 */
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

// A component that does nothing but carry an id, so a lookup's result shows which component was
// found and in what order.
class Tagged : public Component {
 public:
  explicit Tagged(std::string id = "") : _id(std::move(id)) {}
  std::string _id;
};

class HierarchyTest : public EngineFixture {};

// root
//   a (Tagged a1, a2)
//     a/x (Tagged ax)
//   b (inactive, Tagged b)
//   c (Tagged c)
TEST_F(HierarchyTest, LookupsFollowHierarchyOrder) {
  // The root has no Tagged of its own, so the first hit from it must come from a child.
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  a->AddComponent<Tagged>("a1");
  a->AddComponent<Tagged>("a2");
  GameObject::Create("x", a->transform())->AddComponent<Tagged>("ax");
  GameObject* b = GameObject::Create("b", root->transform());
  b->AddComponent<Tagged>("b");
  b->SetActive(false);
  GameObject::Create("c", root->transform())->AddComponent<Tagged>("c");

  auto ids = [](const std::vector<Tagged*>& list) {
    std::vector<std::string> out;
    for (auto* t : list) out.push_back(t->_id);
    return out;
  };
  // Depth first: "ax", below a, comes before a's sibling c. The inactive b is left out unless true
  // is passed.
  EXPECT_EQ(ids(root->GetComponentsInChildren<Tagged>()), (std::vector<std::string>{"a1", "a2", "ax", "c"}));
  EXPECT_EQ(ids(root->GetComponentsInChildren<Tagged>(true)),
            (std::vector<std::string>{"a1", "a2", "ax", "b", "c"}));
  EXPECT_EQ(root->GetComponentInChildren<Tagged>()->_id, "a1");
  // The object asked is itself inactive, so even its own component is skipped without the flag.
  EXPECT_EQ(b->GetComponentInChildren<Tagged>(), nullptr);
  EXPECT_EQ(b->GetComponentInChildren<Tagged>(true)->_id, "b");

  GameObject* x = root->transform()->Find("a/x")->gameObject();
  // The search upwards begins at the object itself, so x gives its own "ax" and not a parent's.
  EXPECT_EQ(x->GetComponentInParent<Tagged>()->_id, "ax");
  EXPECT_EQ(x->transform()->parent()->gameObject()->GetComponentInParent<Tagged>()->_id, "a1");
  EXPECT_EQ(root->transform()->Find("x"), nullptr) << "paths start at direct children";
  EXPECT_NE(root->transform()->Find("b"), nullptr) << "inactive children are found";
  EXPECT_EQ(root->transform()->Find("a/missing"), nullptr);

  // A bare name finds an object at any depth here, unlike the transform's Find; a path starts from
  // the root object's name.
  EXPECT_EQ(GameObject::Find("x"), x);
  EXPECT_EQ(GameObject::Find("root/a/x"), x);
  EXPECT_EQ(GameObject::Find("b"), nullptr) << "inactive objects are not found by name";
}

TEST_F(HierarchyTest, SetParentKeepsOrDropsTheWorldPose) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetEulerAngles({0, 90, 0});
  parent->transform()->SetLocalScale({2, 2, 2});

  GameObject* kept = GameObject::Create("kept");
  kept->transform()->SetPosition({1, 2, 3});
  // With true the local pose is worked out anew so that the world pose stays: under a parent of
  // scale 2 the local scale becomes 0.5, and lossyScale still reads 1.
  kept->transform()->SetParent(parent->transform(), true);
  Vec3 p = kept->transform()->position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  EXPECT_NEAR(kept->transform()->lossyScale().x, 1, 1e-5);

  GameObject* dropped = GameObject::Create("dropped");
  dropped->transform()->SetPosition({1, 0, 0});
  // With false the local numbers stay as they are and the parent's transform now applies to them.
  dropped->transform()->SetParent(parent->transform(), false);
  // Local (1,0,0) scaled by 2 and turned 90 degrees about y lands at (10, 0, -2).
  p = dropped->transform()->position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, -2, 1e-4);

  EXPECT_EQ(parent->transform()->childCount(), 2);
  EXPECT_EQ(parent->transform()->GetChild(0)->gameObject(), kept);
  // Children are listed in order of joining, so this moves the second one in front of the first.
  dropped->transform()->SetAsFirstSibling();
  EXPECT_EQ(parent->transform()->GetChild(0)->gameObject(), dropped);
}

TEST_F(HierarchyTest, WorldPoseFollowsAncestorMoves) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  b->transform()->SetLocalPosition({0, 0, 1});
  // Taken before the parent moves, to show that a child's version changes although nobody touched
  // the child.
  auto version = b->transform()->worldVersion();
  EXPECT_NEAR(b->transform()->position().z, 1, 1e-6);
  a->transform()->SetPosition({0, 5, 0});
  EXPECT_NE(b->transform()->worldVersion(), version);
  EXPECT_NEAR(b->transform()->position().y, 5, 1e-6);
  version = b->transform()->worldVersion();
  EXPECT_EQ(b->transform()->worldVersion(), version) << "unchanged pose keeps its version";
  // Here b stands at (0, 5, 1) with no turn or scale, so z is 1 + 1 = 2; the inverse below takes 2
  // - 1 = 1.
  EXPECT_NEAR(b->transform()->TransformPoint({0, 0, 1}).z, 2, 1e-6);
  EXPECT_NEAR(b->transform()->InverseTransformPoint({0, 5, 2}).z, 1, 1e-6);
}

// Such a move would close a loop in the tree. It logs one error and leaves a as a root object.
TEST_F(HierarchyTest, ReparentingUnderOwnDescendantIsRefused) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  LogCapture log;
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST_F(HierarchyTest, ReparentingUnderInactiveParentDeactivates) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* go = GameObject::Create("go");
  go->transform()->SetParent(off->transform());
  EXPECT_FALSE(go->activeInHierarchy());
  // Back at the root, go is active again, because its own flag was never changed; the parent had
  // switched it off only in the hierarchy.
  go->transform()->SetParent(nullptr);
  EXPECT_TRUE(go->activeInHierarchy());
}

}  // namespace
}  // namespace tiptoe::test
