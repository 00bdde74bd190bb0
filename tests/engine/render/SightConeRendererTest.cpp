/*
 * Checks that a sight cone keeps its own copy of the cone material, scales its mesh with its
 * range, and draws each depth sample along the ray it was measured on. The tests build cones on
 * game objects from the shared engine fixture and read the result back through the material or the
 * transform. The last test ties two sides together: the renderer's local directions, turned by the
 * object's yaw, must agree with the formula of the sight sweep.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SightConeRenderer.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

using SightConeRendererTest = EngineFixture;

TEST_F(SightConeRendererTest, EachConeOwnsItsMaterialAngleAndDepths) {
  auto* a = GameObject::Create("ConeA")->AddComponent<SightConeRenderer>();
  auto* b = GameObject::Create("ConeB")->AddComponent<SightConeRenderer>();
  a->SetAngle(50);
  b->SetAngle(90);
  std::array<float, 256> depths{};
  // Filling with -1 makes the one written slot, 128, stand out from the rest when the array is
  // read back.
  depths.fill(-1.f);
  depths[128] = 0.5f;
  a->SetDepths(depths);

  ASSERT_NE(a->sharedMaterial(), b->sharedMaterial());
  EXPECT_FLOAT_EQ(a->sharedMaterial()->GetFloat("_SightAngle"), 50.f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_SightAngle"), 90.f);
  const auto& stored = a->sharedMaterial()->GetFloatArray("_SightDepthBuffer");
  ASSERT_EQ(stored.size(), 256u);
  EXPECT_FLOAT_EQ(stored[128], 0.5f);
  EXPECT_FLOAT_EQ(stored[0], -1.f);
  EXPECT_TRUE(b->sharedMaterial()->GetFloatArray("_SightDepthBuffer").empty());
  EXPECT_FLOAT_EQ(Material::Load("Materials/ConeOfSight")->GetFloat("_SightAngle"), 60.f) << "the asset is untouched";

  // The address is taken before the second SetDepths, so an equal address afterwards shows that
  // the material's array kept its storage.
  const float* before = stored.data();
  depths[3] = 0.25f;
  a->SetDepths(depths);
  EXPECT_EQ(a->sharedMaterial()->GetFloatArray("_SightDepthBuffer").data(), before) << "refilled in place";
}

TEST_F(SightConeRendererTest, RangeScalesTheUnitFan) {
  auto* cone = GameObject::Create("Cone")->AddComponent<SightConeRenderer>();
  cone->SetRange(7);
  // The scale is twice the range: 7 gives 14.
  EXPECT_EQ(cone->transform()->localScale(), Vec3(14));
  cone->SetRange(0);
  EXPECT_EQ(cone->transform()->localScale(), Vec3(14)) << "a range of 0 is ignored";
}

// Index i must be drawn along the direction the sight sweep casts ray i:
// theta = -(angle / 256 * i + yaw - angle / 2) in radians, v = (cos theta, 0, sin theta).
TEST_F(SightConeRendererTest, DrawnDirectionMatchesTheSweepDirection) {
  GameObject* go = GameObject::Create("Cone");
  auto* cone = go->AddComponent<SightConeRenderer>();
  const float angle = 70;
  for (float yaw : {0.f, 37.f, 200.f}) {
    go->transform()->SetEulerAngles(Vec3(0, yaw, 0));
    for (int i : {0, 1, 100, 128, 255}) {
      // With angle 70 and yaw 0, index 128 gives 35 + 0 - 35 = 0, the +x axis, and index 0 gives
      // theta = +35 degrees. Index 255 stops one step short of the far edge, because the divisor
      // is 256.
      const float theta = -(angle / 256 * i + yaw - angle * 0.5f) * kDeg2Rad;
      const Vec3 sweep(std::cos(theta), 0, std::sin(theta));
      const Vec3 drawn = go->transform()->TransformDirection(SightConeRenderer::LocalDirection(angle, i));
      EXPECT_NEAR(glm::length(drawn - sweep), 0.f, 1e-4f) << "yaw " << yaw << " index " << i;
    }
  }
  (void)cone;
}

}  // namespace
}  // namespace tiptoe::test
