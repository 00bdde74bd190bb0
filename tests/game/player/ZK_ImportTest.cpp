/*
 * Feeds queued touches, mouse buttons and keys through the engine and checks the finger lists that
 * ZK_Import builds from them. A test queues input, runs a frame so that the engine applies it and
 * the input object updates, then reads the result through static calls. The finger records are
 * reached without an instance, so the tests also pin down which instance may update them.
 * Coordinates are screen pixels, and the expected values follow from the queued positions.
 */
#include "game/player/ZK_Import.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class ZK_ImportTest : public GameFixture {
 protected:
  ZK_Import* input = nullptr;
  void SetUp() override {
    GameFixture::SetUp();
    input = ZK_Import::instance();
  }
  // One frame: the engine applies queued input, then the game loop's update runs.
  void Frame() {
    Step();
    input->DoUpdate();
  }
  // Null unless exactly one finger is listed, so a non-null result also proves that no extra
  // finger appeared.
  static const ZK_Import::Finger* Only(bool ignoreGui = true) {
    const auto& list = ZK_Import::GetFingers(ignoreGui);
    return list.size() == 1 ? list[0] : nullptr;
  }
};

TEST_F(ZK_ImportTest, FingerCycleDownHeldReleaseGone) {
  TouchDown(7, {100, 100});
  Frame();
  const ZK_Import::Finger* f = Only();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Down && f->Set && !f->Up);
  EXPECT_EQ(f->StartScreenPosition, Vec2(100, 100));

  TouchMove(7, {100, 130});
  Frame();
  f = Only();
  EXPECT_TRUE(!f->Down && f->Set && f->Move);
  EXPECT_TRUE(f->Moved) << "30 pixels in one frame";
  EXPECT_EQ(f->LastScreenPosition, Vec2(100, 100));
  EXPECT_EQ(f->ScreenPosition, Vec2(100, 130));

  TouchUp(7, {100, 140});
  Frame();
  f = Only();
  ASSERT_NE(f, nullptr) << "still returned in its release frame";
  EXPECT_TRUE(f->Set && f->Up);
  // The release was queued at y = 140, but the finger keeps 130 from the move before it.
  EXPECT_EQ(f->ScreenPosition, Vec2(100, 130)) << "positions of its last report";

  Frame();
  EXPECT_TRUE(ZK_Import::GetFingers(true).empty());

  // The same id later reuses its record as a new press.
  TouchDown(7, {300, 300});
  Frame();
  f = Only();
  // Counts the stored records, not just the active fingers: a second record for id 7 would make
  // this 2.
  EXPECT_EQ(ZK_Import::fingers().size(), 1u);
  EXPECT_TRUE(f->Down);
  EXPECT_FALSE(f->Moved);
  EXPECT_EQ(f->StartScreenPosition, Vec2(300, 300));
}

TEST_F(ZK_ImportTest, TouchStartedOverTheUiIsIgnoredForItsWholeLife) {
  ZK_Import::SetGuiRaycaster([&](Vec2 p, std::vector<ZK_Import::RaycastResult>& out) {
    out.clear();
    // The press at y = 100 hits the button and the later drag to y = 900 misses it, so only the
    // start of the touch can keep it ignored.
    if (p.y < 200) {
      static GameObject* button = nullptr;
      button = GameObject::Create("Button");
      button->SetLayer(5);
      out.push_back({button});
    }
    return true;
  });
  TouchDown(1, {50, 100});  // over the button
  Frame();
  EXPECT_TRUE(ZK_Import::GetFingers(true).empty());
  EXPECT_EQ(ZK_Import::GetFingers(false).size(), 1u);
  TouchMove(1, {50, 900});  // dragged off the button
  Frame();
  EXPECT_TRUE(ZK_Import::GetFingers(true).empty());
}

TEST_F(ZK_ImportTest, UiHitsOnOtherLayersDoNotCount) {
  GameObject* scenery = GameObject::Create("NotUi");
  ZK_Import::SetGuiRaycaster([&](Vec2, std::vector<ZK_Import::RaycastResult>& out) {
    out.assign(1, {scenery});
    return true;
  });
  EXPECT_FALSE(ZK_Import::PointOverGui({1, 1}));
  // The raycaster reports the same object both times; the layer alone turns the hit into a GUI
  // hit.
  scenery->SetLayer(5);
  EXPECT_TRUE(ZK_Import::PointOverGui({1, 1}));
}

TEST_F(ZK_ImportTest, MouseButtonsBecomeFingersAndControlAddsAMirror) {
  Input::QueueMouseMove({200, 300});
  Input::QueueMouseButton(0, true);
  Input::QueueMouseButton(1, true);
  Frame();
  const auto& two = ZK_Import::GetFingers(true);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0]->Index, -1);
  EXPECT_EQ(two[1]->Index, -2);
  EXPECT_EQ(two[0]->ScreenPosition, two[1]->ScreenPosition);

  Input::QueueMouseButton(1, false);
  // Button 0 stays held, and its finger at (200, 300) is the one mirrored: 1080 - 200 = 880 and
  // 1920 - 300 = 1620.
  Input::QueueKey(Key::LeftControl, true);
  Frame();
  const auto& list = ZK_Import::GetFingers(true);
  const ZK_Import::Finger* mirror = nullptr;
  for (auto* f : list)
    if (f->Index == -5) mirror = f;
  ASSERT_NE(mirror, nullptr);
  // Mirrored through the centre of the 1080x1920 screen.
  EXPECT_EQ(mirror->ScreenPosition, Vec2(880, 1620));

  Input::QueueMouseMove({-5, 300});  // outside the screen: no finger
  Frame();
  // A finger is still returned in its release frame, so the list is empty only after a second
  // frame.
  Frame();
  EXPECT_TRUE(ZK_Import::GetFingers(true).empty());
}

TEST_F(ZK_ImportTest, ScaledDeltaUsesTheDpi) {
  TouchDown(0, {0, 0});
  Frame();
  TouchMove(0, {10, 0});
  Frame();
  EXPECT_EQ(ZK_Import::GetScaledDelta(ZK_Import::GetFingers(true)), Vec2(10, 0)) << "no dpi: raw pixels";
  Screen::Set(1080, 1920, 400);
  TouchMove(0, {30, 0});
  Frame();
  // The move from x = 10 to 30 is 20 pixels, halved at this dpi to 10.
  EXPECT_EQ(ZK_Import::GetScaledDelta(ZK_Import::GetFingers(true)), Vec2(10, 0)) << "20 px at 400 dpi";
  EXPECT_EQ(ZK_Import::GetScaledDelta({}), Vec2(0));
}

TEST_F(ZK_ImportTest, PinchScale) {
  TouchDown(0, {100, 100});
  TouchDown(1, {300, 100});
  Frame();
  TouchMove(0, {50, 100});
  TouchMove(1, {350, 100});
  Frame();
  // The fingers go from 200 to 300 pixels apart, and 300 / 200 = 1.5. With no fingers the scale is
  // the neutral 1.
  EXPECT_FLOAT_EQ(ZK_Import::GetPinchScale(ZK_Import::GetFingers(true)), 1.5f);
  EXPECT_FLOAT_EQ(ZK_Import::GetPinchScale({}, 0.1f), 1.f);
}

TEST_F(ZK_ImportTest, OnlyTheCurrentInstanceUpdates) {
  auto* other = GameObject::Create("Second")->AddComponent<ZK_Import>();
  EXPECT_EQ(ZK_Import::instance(), other);
  TouchDown(2, {5, 5});
  // Steps the engine once without Frame(), so both instances are offered the same queued touch and
  // only the current one may record it.
  Step();
  input->DoUpdate();  // not current any more
  EXPECT_TRUE(ZK_Import::fingers().empty());
  other->DoUpdate();
  EXPECT_EQ(ZK_Import::fingers().size(), 1u);
}

TEST_F(ZK_ImportTest, GetFingersCreatesAnInputObjectWhenNoneIsEnabled) {
  input->SetEnabled(false);
  EXPECT_EQ(ZK_Import::InstanceCount(), 0);
  // Called for its side effect: with no enabled instance left, asking for fingers creates one.
  ZK_Import::GetFingers(true);
  EXPECT_EQ(ZK_Import::InstanceCount(), 1);
}

}  // namespace
}  // namespace tiptoe::test
