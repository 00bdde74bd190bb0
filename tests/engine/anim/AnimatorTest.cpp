#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"

namespace tiptoe::test {
namespace {

// Every animator state and parameter the game plays, by the controller that must hold it.
struct ControllerNames {
  const char* controller;
  std::vector<const char*> states;
  std::vector<const char*> parameters;
};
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
    auto controller = AnimatorController::Load(c.controller);
    ASSERT_NE(controller, nullptr) << c.controller;
    for (const char* s : c.states) {
      bool found = false;
      for (const AnimatorLayer& layer : controller->layers()) found = found || layer.FindState(s) >= 0;
      EXPECT_TRUE(found) << c.controller << " lacks state " << s;
    }
    for (const char* p : c.parameters) EXPECT_GE(controller->FindParameter(p), 0) << c.controller << " lacks " << p;
  }
}

TEST(AnimatorContent, EveryShippedControllerLoads) {
  const auto dir = Resources::Root() / "Anim";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    std::string path = std::filesystem::relative(entry.path(), Resources::Root()).replace_extension().generic_string();
    LogCapture log;
    EXPECT_NE(AnimatorController::Load(path), nullptr) << path;
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << path << ": " << log.Texts(LogLevel::Error).front();
    ++count;
  }
  EXPECT_GE(count, static_cast<int>(std::size(kContent)));
}

// A state left at its end hands the object over to the next state; whatever
// it moved and the next state does not drive stays frozen one frame short of
// its last key (a toggle stuck at 98 % of its size). The next state must set
// those properties again, unless it switches that object off.
TEST(AnimatorContent, AStateLeftAtItsEndHandsOnEveryPropertyItMoved) {
  const auto dir = Resources::Root() / "Anim";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    std::string path = std::filesystem::relative(entry.path(), Resources::Root()).replace_extension().generic_string();
    auto controller = AnimatorController::Load(path);
    if (!controller) continue;  // reported by EveryShippedControllerLoads
    const auto& bindings = controller->bindings();
    for (const AnimatorLayer& layer : controller->layers())
      for (const AnimatorTransition& t : layer.transitions) {
        if (!t.hasExitTime || t.from < 0 || !t.conditions.empty()) continue;
        const AnimatorState& from = layer.states[t.from];
        const AnimatorState& to = layer.states[t.to];
        auto drives = [&](const AnimatorState& s, const std::string& objectPath, std::string_view property) {
          for (int b : s.curveBindings)
            if (bindings[b].path == objectPath && bindings[b].property->name == property) return true;
          return false;
        };
        for (int b : from.curveBindings) {
          const std::string& object = bindings[b].path;
          const std::string& property = bindings[b].property->name;
          EXPECT_TRUE(drives(to, object, property) || drives(to, object, "active"))
              << path << ": " << from.name << " -> " << to.name << " leaves " << (object.empty() ? "(self)" : object)
              << " " << property << " where it stopped";
        }
      }
  }
}

class AnimatorTest : public EngineFixture {
 protected:
  Animator* Make(std::string_view json) {
    std::string error;
    auto controller = AnimatorController::Parse("Test", json, error);
    EXPECT_NE(controller, nullptr) << error;
    GameObject* go = GameObject::Create("Animated");
    child = GameObject::Create("Child", go->transform());
    auto* r = child->AddComponent<MeshRenderer>();
    r->SetMesh("Box");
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
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(AnimatorTest, CrossFadeBlendsAndExitTimeReturns) {
  Animator* anim = Make(kController);
  Step(1);
  anim->CrossFade("Huge", 0.4f);
  Step(1, 0.2f);  // half way: scale between 1 and 3
  EXPECT_TRUE(anim->IsInTransition());
  EXPECT_NEAR(anim->transform()->localScale().x, 2.f, 0.05f);
  Step(2, 0.2f);
  EXPECT_FALSE(anim->IsInTransition());
  EXPECT_FLOAT_EQ(anim->transform()->localScale().x, 3.f);

  anim->Play("Pop");
  Step(1, 0.1f);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Pop"));
  Step(5, 0.1f);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Idle")) << "Pop ends after its 0.5 s";
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
  Animator* anim = Make(kController);
  anim->Play("Huge", -1, 0);
  Step(1);
  LogCapture log;
  anim->Play("NoSuchState");
  anim->CrossFade("Base Layer.Missing", 0.2f);
  Step(2);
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
  Step(30);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("GamePlay_Char"));
  EXPECT_NEAR(go->transform()->localScale().y, 1.f, 0.05f);
}

}  // namespace
}  // namespace tiptoe::test
