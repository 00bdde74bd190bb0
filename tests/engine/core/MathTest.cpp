// The spatial conventions every Part's numbers assume.
#include <gtest/gtest.h>

#include "engine/math/MathUtil.h"

namespace tiptoe {
namespace {

// Compares component by component, so a failure names the axis. Callers working in degrees pass a
// wider tolerance than the default.
void ExpectVec(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, DirectionsOfEulerRotations) {
  struct Case {
    Vec3 euler;
    Vec3 forward;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}},
      {{0, 90, 0}, {1, 0, 0}},    // yaw right
      {{0, -90, 0}, {-1, 0, 0}},
      {{90, 0, 0}, {0, -1, 0}},   // pitch down
      {{0, 180, 0}, {0, 0, -1}},
      {{0, 0, 90}, {0, 0, 1}},    // roll keeps forward
  };
  for (const auto& c : cases) ExpectVec(EulerToQuat(c.euler) * Vectors::kForward, c.forward);
  // Forward is the roll axis and cannot show a roll, so the right vector is used: 90 degrees turn
  // it to up.
  ExpectVec(EulerToQuat({0, 0, 90}) * Vectors::kRight, {0, 1, 0});
}

TEST(MathTest, EulerComposesZThenXThenY) {
  Vec3 e{30, 40, 50};
  // The rightmost factor acts first, so this product rolls, then pitches, then yaws.
  Quat expected = AngleAxis(40, Vectors::kUp) * AngleAxis(30, Vectors::kRight) * AngleAxis(50, Vectors::kForward);
  Quat q = EulerToQuat(e);
  // q and -q describe the same rotation, so the dot product may be 1 or -1, and its absolute value
  // is compared.
  EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1, 1e-5);
}

TEST(MathTest, EulerReadsBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{0, 370, 0}, {0, 10, 0}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) ExpectVec(QuatToEuler(EulerToQuat(c.in)), c.out, 1e-3f);
  // Any round trip gives the same rotation, even where the angles differ.
  for (Vec3 e : {Vec3{95, 10, 20}, Vec3{89.9f, 45, 0}, Vec3{-90, 30, 0}}) {
    Quat a = EulerToQuat(e), b = EulerToQuat(QuatToEuler(a));
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-4);
    Vec3 back = QuatToEuler(a);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0);
      // The upper bound is exclusive: a full turn must read as 0, not 360.
      EXPECT_LT(back[i], 360);
    }
  }
}

TEST(MathTest, SignedAngle) {
  // The sign follows the cross product of the two vectors against the axis: forward to right about
  // up is positive.
  EXPECT_NEAR(SignedAngle({0, 0, 1}, {1, 0, 0}, Vectors::kUp), 90, 1e-4);
  EXPECT_NEAR(SignedAngle({1, 0, 0}, {0, 0, 1}, Vectors::kUp), -90, 1e-4);
  EXPECT_NEAR(SignedAngle({1, 0, 0}, {1, 0, 0}, Vectors::kUp), 0, 1e-4);
  // Opposite vectors have a zero cross product and so no natural sign; positive 180 is expected.
  EXPECT_NEAR(SignedAngle({0, 0, 1}, {0, 0, -1}, Vectors::kUp), 180, 1e-4);
  EXPECT_NEAR(Angle({0, 0, 1}, {1, 0, 1}), 45, 1e-4);
}

TEST(MathTest, SlerpLookRotationAndHelpers) {
  Quat a = EulerToQuat({0, 0, 0}), b = EulerToQuat({0, 90, 0});
  ExpectVec(QuatToEuler(Slerp(a, b, 0.5f)), {0, 45, 0}, 1e-3f);
  ExpectVec(QuatToEuler(Slerp(a, b, 2.f)), {0, 90, 0}, 1e-3f);  // clamped
  ExpectVec(LookRotation({1, 0, 0}) * Vectors::kForward, {1, 0, 0});
  ExpectVec(LookRotation({1, 0, 0}) * Vectors::kUp, {0, 1, 0});
  ExpectVec(LookRotation({0, 1, 0}) * Vectors::kForward, {0, 1, 0});  // straight up still works
  ExpectVec(FromToRotation({0, 0, 1}, {0, 1, 0}) * Vectors::kForward, {0, 1, 0});
  // Takes the short way round: 10 - 350 is -340, and one full turn added gives 20.
  EXPECT_NEAR(DeltaAngle(350, 10), 20, 1e-4);
  EXPECT_NEAR(DeltaAngle(10, 350), -20, 1e-4);
  // Wraps negatives into the range: -1 + 360 is 359.
  EXPECT_NEAR(Repeat(-1, 360), 359, 1e-4);
  ExpectVec(MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
  // The length is 5, so scaling to 1 divides each component by 5.
  ExpectVec(ClampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0});
}

}  // namespace
}  // namespace tiptoe
