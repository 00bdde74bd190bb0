#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/ui/RectTransform.h"
#include "game/ui/HoleMask.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class HoleMaskTest : public GameFixture {};

// The alpha the mesh draws at `p`: the topmost triangle's, interpolated; none where nothing covers it.
std::optional<float> AlphaAt(const UIMesh& mesh, Vec2 p) {
  std::optional<float> alpha;
  for (const UIMeshPart& part : mesh.parts)
    for (size_t i = 0; i + 2 < part.vertices.size(); i += 3) {
      const UIVertex &a = part.vertices[i], &b = part.vertices[i + 1], &c = part.vertices[i + 2];
      // Solves p = a + s * v0 + t * v1 for s and t. The divisor d is twice the triangle's signed
      // area, so either winding works.
      const Vec2 v0 = b.position - a.position, v1 = c.position - a.position, v2 = p - a.position;
      const float d = v0.x * v1.y - v1.x * v0.y;
      // A triangle without area covers nothing and would cause a division by almost zero.
      if (std::abs(d) < 1e-9f) continue;
      const float s = (v2.x * v1.y - v1.x * v2.y) / d, t = (v0.x * v2.y - v2.x * v0.y) / d;
      // The small tolerance keeps a point on an edge shared by two triangles from being missed by
      // both through rounding.
      if (s < -1e-4f || t < -1e-4f || s + t > 1 + 1e-4f) continue;
      // No early exit: later triangles are drawn over earlier ones, so the last hit wins.
      alpha = a.color.a + s * (b.color.a - a.color.a) + t * (c.color.a - a.color.a);
    }
  return alpha;
}

// How many triangles cover `p` (edges shared by two count for both, so test off them).
int Coverings(const UIMesh& mesh, Vec2 p) {
  int n = 0;
  for (const UIMeshPart& part : mesh.parts)
    for (size_t i = 0; i + 2 < part.vertices.size(); i += 3) {
      const Vec2 a = part.vertices[i].position, b = part.vertices[i + 1].position, c = part.vertices[i + 2].position;
      auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
      const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
      if ((s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0)) ++n;
    }
  return n;
}

TEST_F(HoleMaskTest, ClearInsideTheHoleSoftAtItsEdgeAndDarkOutToTheCorners) {
  RectTransform* rt = MakeRect("DarkMask", MakeCanvas(), {0, 0}, {4000, 4000});
  auto* mask = rt->gameObject()->AddComponent<HoleMask>();
  mask->color = Color(0, 0, 0, 0.6f);
  mask->holeRadius = 120;
  mask->edgeWidth = 240;
  UIMesh mesh;
  mask->Rebuild(mesh, rt->rect(), 1);
  ASSERT_EQ(mesh.parts.size(), 1u);
  EXPECT_EQ(mesh.parts[0].texture, nullptr) << "plain colour: no picture to fetch";

  EXPECT_FALSE(AlphaAt(mesh, Vec2(0, 0))) << "nothing is drawn over the agent";
  EXPECT_FALSE(AlphaAt(mesh, Vec2(0, 110)));
  struct Case {
    Vec2 at;
    float alpha;
  };
  const Case cases[] = {
      {{0, 240}, 0.3f},          // half way through the edge: half the darkness
      {{-240, 0}, 0.3f},         // the same all round
      {{0, 400}, 0.6f},          // past the edge
      {{1999, 1999}, 0.6f},      // the rectangle's corners
      {{-1999, -1999}, 0.6f},
  };
  for (const Case& c : cases) {
    const auto alpha = AlphaAt(mesh, c.at);
    ASSERT_TRUE(alpha) << "uncovered at " << c.at.x << ", " << c.at.y;
    EXPECT_NEAR(*alpha, c.alpha, 0.01f) << "at " << c.at.x << ", " << c.at.y;
  }
  // A blended cover drawn twice anywhere would be darker there: outside the
  // hole every point is covered exactly once, out to the rectangle's edges.
  for (float y = -1996.3f; y < 2000; y += 37.1f)
    for (float x = -1996.7f; x < 2000; x += 41.3f) {
      if (glm::length(Vec2(x, y)) <= 121) continue;
      ASSERT_EQ(Coverings(mesh, Vec2(x, y)), 1) << "at " << x << ", " << y;
    }
}

}  // namespace
}  // namespace tiptoe::test
