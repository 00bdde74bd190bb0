/*
 * Checks the screen rectangle within which local lights can touch an object, and the answer that
 * no light reaches it. The camera looks straight down, so a spot's pool on the floor shows as a
 * plain circle. World points are projected to pixels with the view's own matrix, which lets the
 * tests ask whether a known point of the pool lies inside the rectangle.
 */
#include <gtest/gtest.h>

#include "engine/render/LocalLightBounds.h"
#include "engine/render/Mesh.h"

namespace tiptoe::test {
namespace {

// A camera 30 above the origin looking straight down, 100 x 200 pixels.
RenderView TopDown() {
  RenderView v;
  v.width = 100;
  v.height = 200;
  // Up is the world's z here: the view runs along y, and an up vector parallel to it would give no
  // valid matrix.
  const Mat4 view = glm::lookAt(Vec3(0, 30, 0), Vec3(0), Vec3(0, 0, 1));
  v.viewProjection = glm::perspective(glm::radians(60.f), 0.5f, 0.3f, 100.f) * view;
  return v;
}

// The angle is that of the full cone, so its half goes into the cosine: 40 degrees gives cos 20,
// about 0.94. A larger cosine means a narrower cone, so adding 0.01 puts the inner cone inside the
// outer one.
LightData SpotDown(Vec3 at, float angle, float range) {
  LightData l;
  l.type = LightType::Spot;
  l.position = at;
  l.direction = Vec3(0, -1, 0);
  l.range = range;
  l.cosOuter = std::cos(glm::radians(angle / 2));
  l.cosInner = l.cosOuter + 0.01f;
  return l;
}

// Dividing by w gives -1..1 across the screen, which is then moved to 0..1 and scaled to pixels.
// The world's origin, at the centre of this view, lands on (50, 100).
Vec2 PixelOf(const RenderView& v, Vec3 p) {
  Vec4 c = v.viewProjection * Vec4(p, 1);
  return {(c.x / c.w * 0.5f + 0.5f) * v.width, (c.y / c.w * 0.5f + 0.5f) * v.height};
}

bool Holds(const ScissorRect& r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height; }

const Bounds kUnitBox{Vec3(-0.5f), Vec3(0.5f)};

TEST(LocalLightBoundsTest, ASpotOnAWideFloorReachesOnlyItsPool) {
  const RenderView view = TopDown();
  // A 20 x 1 x 20 floor under a 40 degree spot 13 above: a pool of radius 13 tan 20 (4.7).
  const Mat4 floor = glm::translate(Mat4(1), Vec3(0, -0.5f, 0)) * glm::scale(Mat4(1), Vec3(20, 1, 20));
  const LightData spot = SpotDown(Vec3(3, 13, 2), 40, 30);
  ScissorRect r;
  ASSERT_TRUE(LocalLightRect(kUnitBox, floor, {spot}, view, r));
  // The floor's top lies at y = 0, half its thickness above its centre at -0.5, so the spot stands
  // exactly 13 above it.
  const float pool = 13 * std::tan(glm::radians(20.f));
  for (Vec3 edge : {Vec3(3 + pool, 0, 2), Vec3(3 - pool, 0, 2), Vec3(3, 0, 2 + pool), Vec3(3, 0, 2 - pool)})
    EXPECT_TRUE(Holds(r, PixelOf(view, edge))) << "the pool's edge at " << edge.x << ", " << edge.z;
  // The point lies 3 units past the edge, which leaves room for a rectangle slightly larger than
  // the pool.
  EXPECT_FALSE(Holds(r, PixelOf(view, Vec3(3 + pool + 3, 0, 2)))) << "well outside the pool";
  // A quarter of the 100 x 200 view is 5000 pixels; a result covering the whole floor would fail
  // here.
  EXPECT_LT(r.width * r.height, view.width * view.height / 4);
}

TEST(LocalLightBoundsTest, WhatNoLightCanReachIsNotRedrawn) {
  const RenderView view = TopDown();
  const Mat4 box = glm::translate(Mat4(1), Vec3(8, 0.5f, 0));
  ScissorRect r;
  struct Case {
    const char* what;
    LightData light;
    bool lit;
  };
  LightData point;
  point.type = LightType::Point;
  point.position = Vec3(8, 3, 0);
  point.range = 4;
  LightData farPoint = point;
  farPoint.position = Vec3(-8, 3, 0);
  // The box spans 7.5 to 8.5 in x and 0 to 1 in y. The spot at x = 0 has a pool of radius 4.7 and
  // stays short of 7.5. The one with range 10 ends at y = 3, above the box. The near point light
  // is 2 above the top with a range of 4, and the far one is about 16 away.
  const Case cases[] = {
      {"a spot straight above", SpotDown(Vec3(8, 13, 0), 40, 30), true},
      {"a narrow spot beside it", SpotDown(Vec3(0, 13, 0), 40, 30), false},
      {"a spot whose range ends above it", SpotDown(Vec3(8, 13, 0), 40, 10), false},
      {"a point light beside it", point, true},
      {"a point light out of range", farPoint, false},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalLightRect(kUnitBox, box, {c.light}, view, r), c.lit) << c.what;
  EXPECT_FALSE(LocalLightRect(kUnitBox, box, {}, view, r)) << "no lights at all";
}

}  // namespace
}  // namespace tiptoe::test
