/*
 * Plays both agents through a run on the fixture's small level: steering, the exit, falling,
 * looks, gun and death. A test usually calls StartRun, feeds touches or places an agent by hand,
 * then steps frames of 0.025 s and reads the agent, its body or the list of states the loop
 * entered. Mirror tests have to call UseMirrorLevel before StartRun, so that the second agent is
 * active when it spawns. Times are checked with a margin of at least one frame, because states
 * change only on frame borders.
 */
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/data/ZK_CoreData.h"
#include "game/progression/MC_Trailing.h"
#include "game/props/MC_Knife.h"
#include "game/effects/ZK_Effect.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/items/ZK_ItemSystem.h"
#include "tests/game/player/AgentFixture.h"

namespace tiptoe::test {
namespace {

// About 13.09 units per second.
constexpr float kFullSpeed = 0.77f * 17;  // a full joystick deflection on a normal level

class ZK_CharacterTest : public AgentFixture {
 protected:
  /// Touches down at `from`, then holds the finger at each point for a frame.
  void Drag(Vec2 from, std::initializer_list<Vec2> points) {
    // The press has a frame to itself, so the anchor is set at the starting point before the first
    // move. The finger is still down on return; a caller that wants the release has to call
    // TouchUp.
    TouchDown(0, from);
    Step(1, 0.025f);
    for (Vec2 p : points) {
      TouchMove(0, p);
      Step(1, 0.025f);
    }
  }
};

TEST_F(ZK_CharacterTest, DragMovesAtTheDeflectionOfTheFloatingAnchor) {
  // Full deflection is 50 px, so 25 px to the right give half speed. In the turning case the
  // finger goes from 540 to 640 and pulls the anchor to 590; back at 560 it is 30 px to the left
  // of it, which gives -0.6 of full speed.
  struct Case {
    const char* what;
    std::vector<Vec2> path;
    Vec3 velocity;
  } cases[] = {
      {"half deflection right", {{565, 500}}, {kFullSpeed * 0.5f, 0, 0}},
      {"full deflection up", {{540, 550}}, {0, 0, kFullSpeed}},
      {"a longer drag is still full speed", {{540, 700}}, {0, 0, kFullSpeed}},
      {"the anchor trails 50 px behind, so turning back reverses at once", {{640, 500}, {560, 500}},
       {-kFullSpeed * 0.6f, 0, 0}},
      {"left is -x", {{490, 500}}, {-kFullSpeed, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartRun();
    TouchDown(0, {540, 500});
    Step(1, 0.025f);
    for (Vec2 p : c.path) {
      TouchMove(0, p);
      Step(1, 0.025f);
    }
    Vec3 v = HorizontalVelocity(agent);
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3);
    EXPECT_NEAR(v.z, c.velocity.z, 1e-3);
    // The finger is lifted and a few frames pass, so that the next case starts with a new press
    // and a new anchor.
    TouchUp(0, c.path.back());
    Step(3, 0.025f);
  }
}

TEST_F(ZK_CharacterTest, ReleasingCoastsLosingAFifthPerFrameAndADragFromAButtonDoesNothing) {
  StartRun();
  Drag({540, 500}, {{540, 600}});
  TouchUp(0, {540, 600});
  Step(1, 0.025f);
  EXPECT_NEAR(HorizontalVelocity(agent).z, kFullSpeed, 1e-3) << "the release frame still steers";
  Step(1, 0.025f);
  auto* body = agent->GetComponent<Rigidbody>();
  // The velocity is set by hand and the update called directly, so no physics step comes between
  // them. A fifth of the way to (0, -10, 0) takes 10 to 8, 0 to -2 and 5 to 4.
  body->SetVelocity({10, 0, 5});
  agent->DoUpdate(0);
  EXPECT_NEAR(glm::distance(body->velocity(), Vec3(8, -2, 4)), 0, 1e-4) << "a fifth of the way to (0, -10, 0)";
  // Forty frames at four fifths each leave about 0.0001 of the speed, well under the limit
  // checked.
  Step(40, 0.025f);
  EXPECT_LT(glm::length(HorizontalVelocity(agent)), 0.05f);

  GameObject* button = GameObject::Create("Button");
  button->SetLayer(5);
  // Stands in for the GUI's hit test: it reports the button wherever the finger is, so the whole
  // drag counts as begun on a button and must not steer.
  ZK_Import::SetGuiRaycaster([button](Vec2, std::vector<ZK_Import::RaycastResult>& hits) {
    hits.push_back({button});
    return true;
  });
  const Vec3 start = agent->transform()->position();
  Drag({540, 500}, {{540, 600}, {540, 700}});
  EXPECT_LT(glm::length(HorizontalVelocity(agent)), 0.05f);
  EXPECT_NEAR(agent->transform()->position().z, start.z, 0.05f);
}

TEST_F(ZK_CharacterTest, TheRightVolumeSendsTheAgentRightThenInFrontThenItTurnsBackOut) {
  StartRun();
  WalkInto(agent, "Right");
  EXPECT_EQ(State(), EGameState::GamePassing);
  EXPECT_EQ(agent->_endGameDir, EendGameDir::right);
  // The exit stands unturned at (0, 0, 12), so with forward along +z the point in front is (0, 1,
  // 15), and the first leg ends at (3.5, 1, 15).
  const Vec3 front = exit->position() + 3.f * exit->forward() + Vec3(0, 1, 0);
  // StepUntil also returns when its time is up, so the check after it is what proves that the
  // point was reached.
  StepUntil([&] { return glm::distance(agent->transform()->position(), front + 3.5f * exit->right()) < 1e-3f; }, 0.3f);
  EXPECT_NEAR(glm::distance(agent->transform()->position(), front + 3.5f * exit->right()), 0, 1e-3)
      << "first leg ends 3.5 to the exit's right";
  StepUntil([&] { return agent->CharacterState() == ECharacterState::Passing; }, 1.f);
  ASSERT_EQ(agent->CharacterState(), ECharacterState::Passing);
  EXPECT_NEAR(glm::distance(agent->transform()->position(), front), 0, 1e-3);
  EXPECT_NEAR(glm::dot(agent->transform()->forward(), -exit->forward()), 1, 1e-4) << "faces back out";
  EXPECT_TRUE(agent->_anim->GetCurrentStateInfo(0).IsName("GamePass_Char"));
}

TEST_F(ZK_CharacterTest, PassTimerEndsTheLevelOnceAndASecondLaterOnAChaptersLastLevel) {
  for (bool lastLevel : {false, true}) {
    SCOPED_TRACE(lastLevel ? "last level of a chapter" : "ordinary level");
    // Entered counts over the whole list, so each round has to begin with an empty one.
    states.clear();
    scene->_curChapterInfo._maxLevelNumber = 10;
    // A level is the last of its chapter when its index equals the chapter's highest number, here
    // 10 of 10 against 3 of 10.
    scene->_curChapterInfo._curLevelIndex = lastLevel ? 10 : 3;
    StartRun();
    WalkInto(agent, "Forward");
    StepUntil([&] { return agent->CharacterState() == ECharacterState::Passing; }, 1.f);
    EXPECT_TRUE(agent->IsInvoking("HitBoss")) << "the boss is knocked over 0.4 s into the pass";
    const float took = StepUntil([&] { return Entered(EGameState::SettlementSucceed) > 0; }, 6.f);
    // The second case lasts exactly one second longer. The margin of 0.03 s is just over one
    // frame.
    EXPECT_NEAR(took, lastLevel ? 3.6f : 2.6f, 0.03f);
    EXPECT_FALSE(agent->IsInvoking("HitBoss"));
    // SetState writes the state directly and adds nothing to the list, so the count below still
    // shows only what the loop entered by itself.
    SetState(EGameState::GamePassing);  // keep driving: it must not fire again
    Step(20, 0.025f);
    EXPECT_EQ(Entered(EGameState::SettlementSucceed), 1);
  }
}

TEST_F(ZK_CharacterTest, MirrorLevelEndsOnlyWhenBothAgentsPass) {
  UseMirrorLevel();
  StartRun();
  WalkInto(agent, "Forward");
  EXPECT_EQ(State(), EGameState::Playing) << "the other agent still plays";
  // Five seconds, well beyond the 2.6 s after which a lone agent would have ended the level.
  Step(200, 0.025f);
  EXPECT_EQ(agent->CharacterState(), ECharacterState::Passing);
  EXPECT_EQ(Entered(EGameState::SettlementSucceed), 0) << "agent 1 waits in its pass animation";

  WalkInto(agent2, "Left");
  EXPECT_EQ(State(), EGameState::GamePassing);
  const float took = StepUntil([&] { return Entered(EGameState::SettlementSucceed) > 0; }, 6.f);
  EXPECT_EQ(agent2->CharacterState(), ECharacterState::Passing);
  // The time runs from agent 2 entering its volume. Agent 1 has been waiting much longer, so a sum
  // of about 3.2 s shows that its timer starts only once both agents are passing.
  EXPECT_NEAR(took, 0.6f + 2.6f, 0.1f) << "approach of agent 2, then agent 1's timer";
}

TEST_F(ZK_CharacterTest, MirrorLevelCanStillFailWhileOneAgentStandsInTheExit) {
  UseMirrorLevel();
  StartRun();
  WalkInto(agent, "Forward");
  Step(40, 0.025f);
  // The slab reaches 30 units from the centre, so there is nothing below this point.
  agent2->transform()->SetPosition({100, 1, 0});  // off the floor: it falls
  StepUntil([&] { return Entered(EGameState::Revive) > 0; }, 3.f);
  EXPECT_EQ(Entered(EGameState::Revive), 1);
  EXPECT_EQ(State(), EGameState::Revive);
  // The failure also takes the agent that had already reached the exit, so its pass animation
  // cannot end the level afterwards.
  EXPECT_EQ(agent->CharacterState(), ECharacterState::Dead);
  EXPECT_EQ(Entered(EGameState::SettlementSucceed), 0);
}

TEST_F(ZK_CharacterTest, FallingBelowMinusTenFailsTheRunOnce) {
  StartRun();
  // Beyond the slab's edge at 30. The agent has to fall 11 units from here, and the lower limit on
  // the time below shows that it really falls and is not failed at once for leaving the floor.
  agent->transform()->SetPosition({45, 1, 0});
  const float took = StepUntil([&] { return Entered(EGameState::Revive) > 0; }, 3.f);
  EXPECT_EQ(Entered(EGameState::Revive), 1);
  EXPECT_LE(agent->transform()->position().y, -10);
  EXPECT_GT(took, 0.8f);
  EXPECT_EQ(agent->CharacterState(), ECharacterState::Dead);
  // Another second below the limit must not enter Revive again.
  Step(40, 0.025f);
  EXPECT_EQ(Entered(EGameState::Revive), 1);
}

TEST_F(ZK_CharacterTest, ShrunkAgentPlaysTheSmallPassAnimation) {
  // Has to be set before CharacterReduce, which takes its scale from here.
  ZK_ItemSystem::instance()->_reducerScale = 0.6f;
  StartRun();
  agent->CharacterReduce();
  EXPECT_EQ(agent->transform()->localScale(), Vec3(0.6f));
  // The root is enlarged by the inverse, about 1.667, so that 0.6 times this scale is 1 again and
  // what hangs on it keeps its size.
  EXPECT_NEAR(agent->_rootWorld->localScale().x, 1 / 0.6f, 1e-5);
  WalkInto(agent, "Forward");
  StepUntil([&] { return agent->CharacterState() == ECharacterState::Passing; }, 1.f);
  EXPECT_TRUE(agent->_anim->GetCurrentStateInfo(0).IsName("GamePassSmall_Char"));
}

TEST_F(ZK_CharacterTest, KnockingAWallVibratesTheFloorDoesNot) {
  // Set before the run, so that the empty list below means the floor is ignored and not that
  // vibration is off.
  ZK_CoreData::instance()->SetIsVibrate(true);  // the player's setting
  StartRun();
  Step(10, 0.025f);
  EXPECT_TRUE(vibrations().empty()) << "standing on the ground";
  TouchDown(0, {540, 500});
  Step(1, 0.025f);
  // 100 px to the left is full speed. The wall's near face is at x = -7.5, so the agent gets there
  // in well under the two seconds allowed.
  TouchMove(0, {440, 500});
  StepUntil([&] { return !vibrations().empty(); }, 2.f);
  ASSERT_EQ(vibrations().size(), 1u);
  EXPECT_EQ(vibrations()[0], 50);
}

TEST_F(ZK_CharacterTest, SpaceTiltStopsAtTwentyDegreesAndTheAgentSlidesDownhill) {
  scene->SelectLevelType(ELevelType::Space);
  tilt().Reset();
  // Starts near the slab's edge at z = -30 to leave a long way to slide, and at x = 10, clear of
  // the wall and the exit's volumes.
  agent->transform()->SetPosition({10, 1, -25});
  StartRun();
  EXPECT_EQ(agent->_moveCoefficient, 13);
  const float startZ = agent->transform()->position().z;
  TouchDown(0, {540, 400});
  Step(1, 0.025f);
  float maxPitch = 0;
  for (int i = 1; i <= 40; ++i) {
    // The finger rises 40 px a frame for 20 frames, from 400 to 1200, and then stays there.
    TouchMove(0, {540, 400.f + 40 * std::min(i, 20)});  // a long drag up, then held
    Step(1, 0.025f);
    maxPitch = std::max(maxPitch, tilt()._currentPitch);
  }
  // _pitch is the angle asked for and is held at exactly 20. _currentPitch follows it over several
  // frames, hence the margin on that one and the separate check that it never overshoots.
  EXPECT_EQ(tilt()._pitch, 20);
  EXPECT_LE(maxPitch, 20.f);
  EXPECT_NEAR(tilt()._currentPitch, 20, 0.05f);
  EXPECT_NEAR(root->eulerAngles().x, 20, 0.05f);
  TouchUp(0, {540, 1200});
  Step(4, 0.025f);
  EXPECT_NEAR(root->eulerAngles().x, 20, 0.05f) << "the level stays tilted after release";
  // Pitch lowers the far side: the agent slides along +z, at 20/90 x 7 x 13 units/s.
  EXPECT_GT(agent->transform()->position().z, startZ + 5);
  // 20/90 x 7 x 13 is about 20.2. The cosine of the slope leaves about 19.0 of it along z, since
  // part of the motion points down.
  EXPECT_NEAR(agent->GetComponent<Rigidbody>()->velocity().z, 20.f / 90 * 7 * 13 * std::cos(20 * kDeg2Rad), 0.05f);
  EXPECT_GT(agent->_spaceDir.z, 0);
}

TEST_F(ZK_CharacterTest, DraggingTiltsNothingOutsideSpaceLevelsOrOnTheMainScreen) {
  tilt().Reset();
  StartRun();  // a normal level, played
  Drag({540, 400}, {{540, 500}, {540, 600}, {700, 700}});
  TouchUp(0, {700, 700});
  Step(2, 0.025f);
  // Compared exactly, so even a tiny tilt would fail.
  EXPECT_EQ(root->localRotation(), kIdentity);

  // The main screen of a space level (on the real main screen the touch would
  // start the run, so the step is asked directly while the finger drags).
  SetState(EGameState::Revive);
  TouchDown(0, {540, 400});
  for (int i = 1; i <= 5; ++i) {
    Step(1, 0.025f);
    // The level type is the one that allows tilting, so only the main screen's state can hold the
    // rotation back here.
    tilt().DoFixedUpdate(0.02f, ELevelType::Space, EGameState::GameMain, root);
    TouchMove(0, {540, 400.f + 50 * i});
  }
  EXPECT_EQ(root->localRotation(), kIdentity);
  EXPECT_EQ(tilt()._pitch, 0);
}

TEST_F(ZK_CharacterTest, KnifeShowsForGrantedSkinsWhileTheGunIsAway) {
  const std::string model = "Prefab/Character/Agent/DefaultModel";
  // The number given with the model decides about the knife: 5 grants it, 0 does not.
  ASSERT_TRUE(agent->RefreshSkin(model, 5));
  EXPECT_TRUE(agent->_knife->gameObject()->activeSelf());
  agent->ShowGun();
  EXPECT_FALSE(agent->_knife->gameObject()->activeSelf());
  EXPECT_TRUE(agent->_gunObj->activeSelf());
  agent->HideGun();
  EXPECT_TRUE(agent->_knife->gameObject()->activeSelf());
  ASSERT_TRUE(agent->RefreshSkin(model, 0));
  EXPECT_FALSE(agent->_knife->gameObject()->activeSelf());
  // Asked for with 5 on purpose: had the missing skin been taken even in part, the knife would now
  // show.
  EXPECT_FALSE(agent->RefreshSkin("Prefab/Character/NoSuchSkin", 5)) << "a missing skin changes nothing";
  EXPECT_FALSE(agent->_knife->gameObject()->activeSelf());

  // The second agent takes the model at once but the knife only on its next Idle.
  agent->RefreshSkin(model, 5);
  EXPECT_FALSE(agent2->_knife->gameObject()->activeSelf());
  agent2->ShowGun();
  agent2->HideGun();
  EXPECT_FALSE(agent2->_knife->gameObject()->activeSelf()) << "its gun does not touch the knife";
  // Spawn leads straight into Idle, and there the knife granted above is finally shown.
  agent2->SetCharacterState(ECharacterState::Spawn);
  EXPECT_TRUE(agent2->_knife->gameObject()->activeSelf());
}

TEST_F(ZK_CharacterTest, TrailStartsCleanAtTheSpawnAndIsPutAwayAtTheExit) {
  ASSERT_TRUE(agent->RefreshTrailing("Prefab/Effect/Trailing_Dust"));
  ASSERT_TRUE(agent->_curTrailing);
  EXPECT_TRUE(agent2->_curTrailing) << "the second agent wears the same trail";
  EXPECT_FALSE(agent->RefreshTrailing("Prefab/Effect/NoSuchTrail"));
  // Kept so that the checks below follow this very trail object through the run.
  GameObject* trail = agent->_curTrailing->gameObject();
  StartRun();
  EXPECT_FALSE(trail->activeSelf()) << "hidden on Idle";
  // One frame of 0.025 s is longer than the delay of 0.02 s, so a single step is enough.
  Step(1, 0.025f);
  EXPECT_TRUE(trail->activeSelf()) << "shown 0.02 s later";
  WalkInto(agent, "Forward");
  EXPECT_FALSE(trail->activeSelf());
}

TEST_F(ZK_CharacterTest, LooksReachTheSecondAgentOnlyWhileItIsActive) {
  // Comparing shaders lets a material pass that is not the loaded one itself but draws with the
  // same shader.
  auto shaderOf = [](const char* path) { return Material::Load(path)->shader(); };
  const auto invisible = shaderOf("Prefab/Character/Agent/Materials/Invisible");
  agent->CharacterInvisible();
  EXPECT_EQ(agent->_rendererShow->sharedMaterial()->shader(), invisible);
  EXPECT_NE(agent2->_rendererShow->sharedMaterial(), Material::Load("Prefab/Character/Agent/Materials/Invisible"));
  EXPECT_EQ(agent->_rendererCamouflage->sharedMaterial(),
            Material::Load("Prefab/Character/Agent/Materials/DisguiseInvisible"));
  EXPECT_EQ(agent->_RendererSpaceMan->sharedMaterial(),
            Material::Load("Prefab/Character/Agent/Materials/SpaceSuitInvisible"));
  agent->CharacterInvisibleResume();
  EXPECT_EQ(agent->_rendererShow->sharedMaterial(), agent->_normalMaterial);

  // Makes the second agent active; the same call that passed it by above now reaches it.
  UseMirrorLevel();
  agent->CharacterInvisible();
  agent->StartCamouflage();
  EXPECT_EQ(agent2->_rendererShow->sharedMaterial()->shader(), invisible);
  EXPECT_TRUE(agent2->IsCamouflage());
  EXPECT_TRUE(agent2->_rendererCamouflage->gameObject()->activeSelf());
  // Asks for the whole hierarchy, so it also holds when a parent of the renderer is what was
  // switched off.
  EXPECT_FALSE(agent2->_rendererShow->gameObject()->activeInHierarchy());
  StartRun();  // Idle ends the disguise
  EXPECT_FALSE(agent->IsCamouflage());
  EXPECT_FALSE(agent2->IsCamouflage());
  EXPECT_TRUE(agent->_rendererShow->gameObject()->activeInHierarchy());
}

TEST_F(ZK_CharacterTest, SpaceSuitReplacesTheSkinModel) {
  agent->ShowSpaceMan(true);
  EXPECT_TRUE(agent->_RendererSpaceMan->gameObject()->activeSelf());
  EXPECT_FALSE(agent->_rendererShow->gameObject()->activeInHierarchy());
  // Ending a disguise normally brings the skin model back; with the suit on, the suit has to
  // return instead.
  agent->StartCamouflage();
  agent->StopCamouflage();
  EXPECT_FALSE(agent->_rendererShow->gameObject()->activeInHierarchy()) << "the suit stays the look";
  EXPECT_TRUE(agent->_RendererSpaceMan->gameObject()->activeSelf());
  agent->ShowSpaceMan(false);
  EXPECT_FALSE(agent->_RendererSpaceMan->gameObject()->activeSelf());
  EXPECT_TRUE(agent->_rendererShow->gameObject()->activeInHierarchy());
}

TEST_F(ZK_CharacterTest, GunShotTurnsFiresKillsAndPutsTheGunAway) {
  StartRun();
  ZK_ItemSystem* items = ZK_ItemSystem::instance();
  items->Init();
  // The list holds a pointer to the item system's own potion, which is enough for IsPotioning to
  // be true until the shot.
  items->_effectList.push_back(&items->_itemPotion);  // in effect, without its pick-up flash
  Transform* guard = GameObject::Create("GuardBody")->transform();
  guard->SetPosition({6, 1, 0});
  std::vector<Vec3> kills;
  agent->ShowGun();
  // The callback gets the shooter's position, and kills counts its calls. It refers to a local
  // list, so it must not run after the test has ended.
  agent->ShootTarget(guard, [&](Vec3 from) { kills.push_back(from); });
  EXPECT_TRUE(agent->isShooting);
  Step(7, 0.025f);  // 0.175 s: turned and fired
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0], agent->transform()->position());
  // More than 0.5 means within 60 degrees of the guard, who stands on the +x side; the turn need
  // not be exact.
  EXPECT_GT(glm::dot(agent->_show->forward(), Vec3(1, 0, 0)), 0.5f) << "turned towards the guard";
  EXPECT_EQ(Zk_EffectManager::instance()->_lifeEffectList.size(), 2u) << "muzzle flash and hit";
  // Now 39 frames, or 0.975 s, after the shot was ordered: the gun is smaller but not yet gone,
  // and the agent still counts as shooting.
  Step(32, 0.025f);  // into the 0.3 s shrink
  EXPECT_LT(agent->_gunObj->transform()->localScale().x, 1);
  EXPECT_TRUE(agent->isShooting);
  // By 1.375 s the shrink is over and the gun is put away.
  Step(16, 0.025f);
  EXPECT_FALSE(agent->isShooting);
  EXPECT_FALSE(agent->_gunObj->activeSelf());
  EXPECT_FALSE(items->IsPotioning()) << "a shot ends invisibility";
}

TEST_F(ZK_CharacterTest, DeadAgentIsFrozenAndIdleRestoresTheBody) {
  StartRun();
  agent->SetCharacterState(ECharacterState::Dead);
  EXPECT_EQ(agent->GetComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeAll);
  EXPECT_EQ(agent->GetComponent<Rigidbody>()->velocity(), Vec3(0));
  // A spawn passes on to Idle within the same call, without a frame in between. This also has to
  // lift the freeze, or the agent could not move in its next run.
  agent->SetCharacterState(ECharacterState::Spawn);
  EXPECT_EQ(agent->CharacterState(), ECharacterState::Idle);
  EXPECT_EQ(agent->GetComponent<Rigidbody>()->constraints(), agent->_defaultConstraints);
  EXPECT_TRUE(agent->_anim->GetCurrentStateInfo(0).IsName("GamePlay_Char"));
}

}  // namespace
}  // namespace tiptoe::test
