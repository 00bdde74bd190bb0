// A touch screen and a keyboard on the real window: SDL's finger and key
// events through its own queue, as a phone or a desktop delivers them.
#include <SDL2/SDL.h>

#include <algorithm>

#include "game/player/ZK_Import.h"
#include "tests/app/DesktopWindowFixture.h"
#include "tests/support/CaseFields.h"

namespace tiptoe::test {
namespace {

// An entry counts only while its Set flag is on, so null means that this number is not held now.
// The pointer is borrowed from the list that ZK_Import keeps; look the finger up again after a
// lift.
const ZK_Import::Finger* HeldFinger(int index) {
  for (const auto& f : ZK_Import::fingers())
    if (f->Index == index && f->Set) return f.get();
  return nullptr;
}

// Counts held fingers of every number, so a touch doubled by its mouse copy would show as 2.
int HeldFingers() {
  const auto& all = ZK_Import::fingers();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [](const auto& f) { return f->Set; }));
}

// SDL also reports the touch as a mouse (SDL_TOUCH_MOUSEID) where the system
// does so; those copies must not become a second finger or a mouse press.
TEST_F(DesktopWindowTest, ATouchDragStartsTheRunAndSteersOnceThoughSdlAlsoReportsItAsAMouse) {
  ZK_Character* agent = ZK_Character::existing();
  ASSERT_NE(agent, nullptr);
  const Vec3 start = agent->transform()->position();
  int x = 270, y = 600;
  // The device and finger ids are arbitrary; they only have to stay the same from down to up for
  // SDL's events to describe one touch.
  PushFinger(SDL_FINGERDOWN, 3, 9001, x, y);
  PushTouchMouse(SDL_MOUSEBUTTONDOWN, x, y);
  Frames(2);
  EXPECT_EQ(HeldFingers(), 1);
  EXPECT_NE(HeldFinger(0), nullptr) << "the first finger down is finger 0, whatever SDL's id";
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 12 points take y from 600 to 480. Window y grows downwards, so this is a drag
    // up the screen.
    y -= 12;
    PushFinger(SDL_FINGERMOTION, 3, 9001, x, y);
    PushTouchMouse(SDL_MOUSEMOTION, x, y);
    Frames(1);
    // Checked in each step, since a mouse copy could slip through on a motion as well as on the
    // press.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(HeldFingers(), 1);
  }
  // The finger rests where the drag ended, still held, which gives the agent time to cover the
  // distance checked below.
  Frames(12);
  PushFinger(SDL_FINGERUP, 3, 9001, x, y);
  PushTouchMouse(SDL_MOUSEBUTTONUP, x, y);
  Frames(2);
  EXPECT_EQ(HeldFingers(), 0);
  EXPECT_NE(game().GameState(), S::GameMain) << "the touch did not start the run";
  const Vec3 moved = agent->transform()->position() - start;
  // Up the screen is +z in the world; the sideways drift along x must stay smaller than the way
  // forward.
  EXPECT_GT(moved.z, 1.f) << "moved by (" << moved.x << ", " << moved.z << ")";
  EXPECT_LT(std::abs(moved.x), moved.z);
}

TEST_F(DesktopWindowTest, SeveralFingersAtOnceAreTrackedByTheirOwnNumbers) {
  // Two devices' ids, one of them far beyond an int.
  const SDL_FingerID big = (SDL_FingerID{1} << 40) + 5;
  // The id is 2^40 + 5, so cutting it to 32 bits would leave 5 and lose the identity of the
  // finger.
  PushFinger(SDL_FINGERDOWN, 1, big, 200, 600);
  PushFinger(SDL_FINGERDOWN, 2, 7, 340, 600);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  const ZK_Import::Finger* first = HeldFinger(0);
  const ZK_Import::Finger* second = HeldFinger(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Numbers follow the order of the presses: finger 0 is the one put down at x 200, finger 1 the
  // one at 340.
  EXPECT_LT(first->ScreenPosition.x, second->ScreenPosition.x);
  // Each moves on its own.
  PushFinger(SDL_FINGERMOTION, 2, 7, 340, 500);
  Frames(1);
  EXPECT_FLOAT_EQ(HeldFinger(0)->ScreenPosition.x, first->StartScreenPosition.x);
  // The window y fell from 600 to 500, yet ScreenPosition.y must rise, because it is counted from
  // the bottom.
  EXPECT_GT(HeldFinger(1)->ScreenPosition.y, HeldFinger(1)->StartScreenPosition.y) << "up the screen is up";
  // The first lifts; the second keeps its number and a new finger takes the free one.
  PushFinger(SDL_FINGERUP, 1, big, 200, 600);
  Frames(2);
  EXPECT_EQ(HeldFinger(0), nullptr);
  EXPECT_NE(HeldFinger(1), nullptr);
  // A new id on the same device, so number 0 is given out again because it is free, not because
  // SDL's id is recognised.
  PushFinger(SDL_FINGERDOWN, 1, big + 1, 100, 300);
  Frames(1);
  EXPECT_NE(HeldFinger(0), nullptr);
  EXPECT_EQ(HeldFingers(), 2);
  PushFinger(SDL_FINGERUP, 1, big + 1, 100, 300);
  PushFinger(SDL_FINGERUP, 2, 7, 340, 500);
  Frames(2);
  EXPECT_EQ(HeldFingers(), 0);
  EXPECT_EQ(Input::touchCount(), 0);
}

struct KeySteer {
  const char* name;
  SDL_Scancode first, second;  // second: SDL_SCANCODE_UNKNOWN for one key
  Vec2 along;                  // the world direction (x, z) the agent must go
};
void PrintTo(const KeySteer& c, std::ostream* os) {
  // SDL has no name for the unknown scancode, so a one-key case prints "none" instead of a blank.
  auto key = [](SDL_Scancode k) { return k == SDL_SCANCODE_UNKNOWN ? "none" : SDL_GetScancodeName(k); };
  CaseFields(os)
      .Field("name", c.name)
      .Field("first", key(c.first))
      .Field("second", key(c.second))
      .Field("along", c.along);
}

class KeySteeringTest : public DesktopWindowTest, public ::testing::WithParamInterface<KeySteer> {};

TEST_P(KeySteeringTest, HeldKeysStartTheRunAndSteerAsAThumbHeldAtTheCentre) {
  const KeySteer& k = GetParam();
  ZK_Character* agent = ZK_Character::existing();
  ASSERT_NE(agent, nullptr);
  const Vec3 start = agent->transform()->position();
  PushKey(k.first, true);
  // Both keys go down before a frame runs, so the thumb is steered diagonally from its first
  // frame.
  if (k.second != SDL_SCANCODE_UNKNOWN) PushKey(k.second, true);
  Frames(1);
  const ZK_Import::Finger* thumb = HeldFinger(ZK_Import::kKeyFinger);
  ASSERT_NE(thumb, nullptr);
  // The thumb starts at the centre of the frame, which for a 540 by 960 window is (270, 480).
  EXPECT_EQ(thumb->StartScreenPosition, Vec2(Screen::width() / 2.f, Screen::height() / 2.f));
  Frames(25);
  EXPECT_NE(game().GameState(), S::GameMain) << "the keys did not start the run";
  PushKey(k.first, false);
  if (k.second != SDL_SCANCODE_UNKNOWN) PushKey(k.second, false);
  Frames(2);
  EXPECT_EQ(HeldFinger(ZK_Import::kKeyFinger), nullptr) << "letting go lifts the thumb";
  const Vec3 moved = agent->transform()->position() - start;
  const Vec2 flat(moved.x, moved.z);
  // The diagonal (1, 1) has length 1.41, so it is normalised to keep the distance in world units.
  const float ahead = glm::dot(flat, glm::normalize(k.along));
  EXPECT_GT(ahead, 1.f) << "moved by (" << moved.x << ", " << moved.z << ")";
  // The cross product over the length of along is the distance from the wanted line. A move of (3,
  // 2) along (1, 1) gives ahead 3.54 and aside 0.71.
  const float aside = std::abs(flat.x * k.along.y - flat.y * k.along.x) / glm::length(k.along);
  // Half of ahead allows about 27 degrees off course. For the diagonal case this fails a run that
  // obeys only one of the two keys, where aside equals ahead.
  EXPECT_LT(aside, ahead * 0.5f) << "moved by (" << moved.x << ", " << moved.z << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeySteeringTest,
    ::testing::Values(KeySteer{"Up", SDL_SCANCODE_UP, SDL_SCANCODE_UNKNOWN, Vec2(0, 1)},
                      KeySteer{"W", SDL_SCANCODE_W, SDL_SCANCODE_UNKNOWN, Vec2(0, 1)},
                      KeySteer{"Left", SDL_SCANCODE_LEFT, SDL_SCANCODE_UNKNOWN, Vec2(-1, 0)},
                      KeySteer{"D", SDL_SCANCODE_D, SDL_SCANCODE_UNKNOWN, Vec2(1, 0)},
                      KeySteer{"UpAndRight", SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT, Vec2(1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

// Press and release arrive within one frame, so the release must not toggle back what the press
// has just switched.
TEST_F(DesktopWindowTest, F11TogglesFullScreenAndBack) {
  PushKey(SDL_SCANCODE_F11, true);
  PushKey(SDL_SCANCODE_F11, false);
  Frames(1);
  EXPECT_TRUE(window.display().fullscreen());
  PushKey(SDL_SCANCODE_F11, true);
  PushKey(SDL_SCANCODE_F11, false);
  Frames(1);
  EXPECT_FALSE(window.display().fullscreen());
}

}  // namespace
}  // namespace tiptoe::test
