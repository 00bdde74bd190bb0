/*
 * Loads the game's animator controllers and drives small JSON ones, to pin down how states,
 * transitions and exit times act on an object. The content tests go through a table of names and
 * through the Anim folder on disk. The others put an Animator on an object, advance the world by a
 * set number of frames and read back the state name and what the curves moved. Expected scales
 * follow from frame count times frame length, so changing either moves the point on the curve that
 * is being checked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

// Every animator state and parameter the game plays, by the controller that must hold it.
struct ControllerNames {
  // Resource path without the .json extension, as AnimatorController::Load takes it.
  const char* controller;
  // Short names or full ones with the layer in front, such as "Base Layer.GetCoin_Char"; both must
  // resolve.
  std::vector<const char*> states;
  std::vector<const char*> parameters;
};
// An empty list checks nothing for that controller: Anim/UI/AdButton is checked for a parameter
// but for no state. The number of rows also serves below as the least number of controller files
// that must be found on disk.
const ControllerNames kContent[] = {
    {"Anim/Agent",
     {"GamePlay_Char", "GamePass_Char", "GamePassSmall_Char", "GetKey_Char", "UseKey_Char", "GetCoin_Char",
      "Base Layer.GetCoin_Char", "GetCard_Char", "ElectricShock"},
     {}},
    {"Anim/Guard", {"GuardIdle", "ElectricShock", "Police_FindChar", "Police_WakeUp"}, {}},
    {"Anim/Boss", {"Idle"}, {}},
    {"Anim/Door", {"Door_Open"}, {}},
    {"Anim/Cage", {"Cage_Open"}, {}},
    {"Anim/Fan", {"FanOn", "FanOff", "FanTurnOn", "FanTurnOff"}, {}},
    {"Anim/Knife", {"Attack"}, {}},
    {"Anim/MoneyBox", {"M_SA_case_01open"}, {}},
    {"Anim/UI/Chest", {"ItemChest_Idle", "ItemChest_OpenOther", "ItemChest_Open"}, {}},
    {"Anim/UI/AdButton", {}, {"hasAD"}},
    {"Anim/UI/SkillButton", {"ItemBtnScaleCD"}, {"isScale"}},
    {"Anim/UI/ProgressBar", {"ProgressFull"}, {}},
    {"Anim/UI/LevelCell", {"TopLevelScale", "TopLevelEndScale"}, {}},
    {"Anim/UI/UpgradeLight", {"UpgradeLight"}, {}},
    {"Anim/UI/SkillLock", {"SkillUnlock"}, {}},
    {"Anim/UI/SkillIcon", {"SkillIconUnLock", "SkillIconUnLockedIdle", "SkillIconLockedIdle"}, {}},
    {"Anim/UI/PlotIcon", {"PlotIconJump", "PlotIconIdle"}, {}},
    {"Anim/UI/OfferForm", {"GetDiscountHide"}, {}},
    {"Anim/UI/KeyIcon", {"IDCardShow", "IDCardHide"}, {}},
    {"Anim/UI/Toggle", {"ToggleSet_TrunOn", "ToggleSet_TrunOff", "ToggleSet_On", "ToggleSet_Off"}, {}},
};

TEST(AnimatorContent, ControllersHoldEveryStateAndParameterTheGameUses) {
  for (const ControllerNames& c : kContent) {
    // A missing controller ends the whole test here, because the loops below dereference it.
    auto controller = AnimatorController::Load(c.controller);
    ASSERT_NE(controller, nullptr) << c.controller;
    for (const char* s : c.states) {
      bool found = false;
      // One layer holding the state is enough; a negative index from FindState means that layer
      // lacks it.
      for (const AnimatorLayer& layer : controller->layers()) found = found || layer.FindState(s) >= 0;
      EXPECT_TRUE(found) << c.controller << " lacks state " << s;
    }
    for (const char* p : c.parameters) EXPECT_GE(controller->FindParameter(p), 0) << c.controller << " lacks " << p;
  }
}

// Goes by the files on disk instead of the table, so a controller that the table does not list is
// loaded too.
TEST(AnimatorContent, EveryShippedControllerLoads) {
  const auto dir = Resources::Root() / "Anim";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    // Turns a file into the path Load expects: Anim/UI/Chest.json under the root becomes
    // "Anim/UI/Chest", with forward slashes on any platform.
    std::string path = std::filesystem::relative(entry.path(), Resources::Root()).replace_extension().generic_string();
    // A new capture for each file, so an error is reported against the controller that logged it.
    LogCapture log;
    EXPECT_NE(AnimatorController::Load(path), nullptr) << path;
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << path << ": " << log.Texts(LogLevel::Error).front();
    ++count;
  }
  // Without this lower bound, a folder holding no controllers would pass with nothing checked.
  EXPECT_GE(count, static_cast<int>(std::size(kContent)));
}

class AnimatorTest : public EngineFixture {
 protected:
  // Builds an object with one child and an Animator playing the given JSON. The child carries a
  // renderer so that "active" and "color" curves have something to act on. A second call points
  // the child field at the new object's child.
  Animator* Make(std::string_view json) {
    std::string error;
    auto controller = AnimatorController::Parse("Test", json, error);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_NE(controller, nullptr) << error;
    GameObject* go = GameObject::Create("Animated");
    // The name must stay "Child": the curves address it by that path, relative to the object with
    // the Animator.
    child = GameObject::Create("Child", go->transform());
    auto* r = child->AddComponent<MeshRenderer>();
    r->SetMesh("Box");
    // The renderer starts on the shared material, which lets a test tell a tint of the object's
    // own copy from a change to the asset.
    r->SetSharedMaterial(Material::Load("Materials/Standard"));
    auto* anim = go->AddComponent<Animator>();
    anim->SetController(controller);
    return anim;
  }
  GameObject* child = nullptr;
};

// Idle holds scale 1; Big scales to 3 and hides the child, tints it red; a
// bool moves between them. Huge scales to 3 with no way out; Pop returns to
// Idle by exit time.
constexpr const char* kController = R"({
  "parameters": [ {"name": "big", "type": "bool"} ],
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true, "curves": [
      {"path": "", "property": "scale", "keys": [[0, 1, 1, 1]]},
      {"path": "Child", "property": "active", "step": true, "keys": [[0, 1]]},
      {"path": "Child", "property": "color", "keys": [[0, 1, 1, 1, 1]]} ]}},
    {"name": "Big", "clip": {"length": 1, "loop": true, "curves": [
      {"path": "", "property": "scale", "keys": [[0, 3, 3, 3]]},
      {"path": "Child", "property": "active", "step": true, "keys": [[0, 0]]},
      {"path": "Child", "property": "color", "keys": [[0, 1, 0, 0, 1]]} ]}},
    {"name": "Huge", "clip": {"length": 1, "loop": true, "curves": [
      {"path": "", "property": "scale", "keys": [[0, 3, 3, 3]]} ]}},
    {"name": "Pop", "clip": {"length": 0.5, "curves": [
      {"path": "", "property": "scale", "keys": [[0, 2, 2, 2], [0.5, 2, 2, 2]]} ]}} ],
  "transitions": [
    {"from": "Idle", "to": "Big", "conditions": [ {"parameter": "big", "mode": "if"} ]},
    {"from": "Big", "to": "Idle", "conditions": [ {"parameter": "big", "mode": "ifNot"} ]},
    {"from": "Pop", "to": "Idle", "exitTime": 1} ] })";

// The conditions "if" and "ifNot" on one bool take the state there and back. The JSON names no
// start state, and the first one listed, Idle, is expected after one frame.
TEST_F(AnimatorTest, BoolTransitionsDriveScaleActiveFlagAndOwnColour) {
  Animator* anim = Make(kController);
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Base Layer.Idle"));
  anim->SetBool("big", true);
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Big"));
  EXPECT_FLOAT_EQ(anim->transform()->localScale().x, 3.f);
  EXPECT_FALSE(child->activeSelf());
  auto* r = child->GetComponent<MeshRenderer>();
  EXPECT_FLOAT_EQ(r->sharedMaterial()->color().g, 0.f);
  EXPECT_FLOAT_EQ(Material::Load("Materials/Standard")->color().g, 1.f) << "the tint went into the object's own copy";
  anim->SetBool("big", false);
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));
  // Idle has its own "active" curve with value 1, which is what switches the child on again.
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(AnimatorTest, CrossFadeBlendsAndExitTimeReturns) {
  Animator* anim = Make(kController);
  Step(1);
  anim->CrossFade("Huge", 0.4f);
  // 0.2 s of a 0.4 s fade is a weight of one half, so the scale is 1 + (3 - 1) * 0.5 = 2.
  Step(1, 0.2f);  // half way: scale between 1 and 3
  EXPECT_TRUE(anim->IsInTransition());
  EXPECT_NEAR(anim->transform()->localScale().x, 2.f, 0.05f);
  // The fade has now had 0.6 s, more than its 0.4 s, so the blend is over and Huge alone sets the
  // scale.
  Step(2, 0.2f);
  EXPECT_FALSE(anim->IsInTransition());
  EXPECT_FLOAT_EQ(anim->transform()->localScale().x, 3.f);

  anim->Play("Pop");
  Step(1, 0.1f);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Pop"));
  // With the frame before, 0.6 s have passed since Play, beyond Pop's 0.5 s, and its exit time of
  // 1 means one full length.
  Step(5, 0.1f);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle")) << "Pop ends after its 0.5 s";
}

// "Left" moves the scale and the position; "Rest", where it goes, drives the
// position and the child's flag but not the scale. Each case leaves "Left" on
// a frame that runs past the point where it is left.
struct LeftClip {
  // A piece of JSON pasted into the clip object, so it must hold whole fields and no trailing
  // comma.
  const char* header;  // length and loop flag
  const char* scaleKeys;
};
// Up and back in straight lines: 1.5 at 0.25 s, then 1.5 - 0.5 * 0.2 / 0.25 = 1.1 at 0.45 s.
constexpr LeftClip kBounce{R"("length": 0.5)", "[[0, 1, 1, 1], [0.25, 1.5, 1.5, 1.5], [0.5, 1, 1, 1]]"};
// The scale is 1 + 2t within a pass, so a wrong moment of leaving shows up directly as a wrong
// scale.
constexpr LeftClip kRamp{R"("loop": true, "length": 1)", "[[0, 1, 1, 1], [1, 3, 3, 3]]"};
struct HandoverCase {
  const char* name;
  LeftClip clip;
  const char* transition;  // fields of Left -> Rest besides from and to
  float dt;
  // Zero sets it before the first frame; cases whose transition has no condition are not affected
  // by it.
  int framesBeforeGo;  // "go" is set after this many frames
  int frames;          // in all; by then "Rest" has taken over
  float scale;         // where the scale must rest
};
// Exit times count in clip lengths, and the fraction is the place within a pass. In the third case
// frames fall at 1.4 s and 1.6 s, around the exit at 1.5 s: the pose at the crossing is 2, while
// that of the 1.6 s frame would be 2.2.
const HandoverCase kHandovers[] = {
    // The last frame before the bounce's end stands at 0.45 s (scale 1.1).
    {"bounce left at its end", kBounce, R"("exitTime": 1)", 0.15f, 0, 5, 1.f},
    {"bounce left at its end, cross-faded", kBounce, R"("exitTime": 1, "duration": 0.2)", 0.15f, 0, 8, 1.f},
    // The ramp goes 1 -> 3 each second.
    {"loop left half way through its second pass", kRamp, R"("exitTime": 1.5)", 0.2f, 0, 9, 2.f},
    {"loop left at the end of its first pass: the last key, not the first", kRamp, R"("exitTime": 1)", 0.3f, 0, 5,
     3.f},
    // "go" comes at 1.2 s: left at the next pass through 0.5, at 1.5 s.
    {"loop left at a later pass through an exit time below 1", kRamp,
     R"("exitTime": 0.5, "conditions": [ {"parameter": "go", "mode": "if"} ])", 0.2f, 6, 10, 2.f},
    // The exit point long passed, "go" comes at 1.4 s: left with the pose
    // of that frame (1.6 s), no jump back to the exit point.
    {"loop left when its condition comes after the exit time", kRamp,
     R"("exitTime": 1, "conditions": [ {"parameter": "go", "mode": "if"} ])", 0.2f, 7, 10, 2.2f},
};

// Plays each case to its end and checks what the new state does not drive: the scale must keep the
// value it had at the crossing, not that of the last drawn frame or of the frame that overshot.
TEST_F(AnimatorTest, AStateLeftByExitTimeHandsOverItsPoseAtTheCrossing) {
  for (const HandoverCase& c : kHandovers) {
    SCOPED_TRACE(c.name);
    const std::string json = std::string(R"({
      "parameters": [ {"name": "go", "type": "bool"} ],
      "states": [
        {"name": "Left", "clip": {)") + c.clip.header + R"(, "curves": [
          {"path": "", "property": "scale", "keys": )" + c.clip.scaleKeys + R"(},
          {"path": "", "property": "position", "keys": [[0, 9, 0, 0]]} ]}},
        {"name": "Rest", "clip": {"length": 1, "loop": true, "curves": [
          {"path": "", "property": "position", "keys": [[0, 5, 0, 0]]},
          {"path": "Child", "property": "active", "step": true, "keys": [[0, 0]]} ]}} ],
      "transitions": [ {"from": "Left", "to": "Rest", )" + c.transition + "} ] }";
    Animator* anim = Make(json);
    Step(c.framesBeforeGo, c.dt);
    anim->SetBool("go", true);
    Step(c.frames - c.framesBeforeGo, c.dt);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Rest"));
    // Rest has no scale curve, so whatever Left handed over is still there. The tolerance is far
    // below the 0.1 or more that separates a neighbouring frame's pose.
    EXPECT_NEAR(anim->transform()->localScale().x, c.scale, 1e-3f);
    EXPECT_FLOAT_EQ(anim->transform()->localPosition().x, 5.f) << "what both drive is the new state's";
    EXPECT_FALSE(child->activeSelf());
    Destroy(anim->gameObject());
  }
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
  Animator* anim = Make(kController);
  // Huge has no transition out, so still being in it at the end shows that the failed calls moved
  // nothing.
  anim->Play("Huge", -1, 0);
  Step(1);
  LogCapture log;
  anim->Play("NoSuchState");
  anim->CrossFade("Base Layer.Missing", 0.2f);
  Step(2);
  // One error for each of the two calls, and none added by the two frames that follow.
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
  EXPECT_TRUE(log.Contains("NoSuchState"));
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Huge"));
}

TEST_F(AnimatorTest, AgentCoinPickupReturnsToPlay) {
  GameObject* go = GameObject::Create("Skin");
  auto* anim = go->AddComponent<Animator>();
  ASSERT_TRUE(anim->SetController("Anim/Agent"));
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("GamePlay_Char"));
  anim->Play("GetCoin_Char");
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Base Layer.GetCoin_Char"));
  // 30 frames of 0.02 s give the pickup 0.6 s to finish and go back by itself.
  Step(30);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("GamePlay_Char"));
  EXPECT_NEAR(go->transform()->localScale().y, 1.f, 0.05f);
}

}  // namespace
}  // namespace tiptoe::test
