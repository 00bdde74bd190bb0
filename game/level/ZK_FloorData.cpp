/*
 * Sets up a freshly built floor and drives it while it is played. Init applies the level record to
 * the pickups, stands the agents on their spawn points, starts props, guards and exit in that
 * order, and then places the boss, which hangs below the exit just found. The references stored on
 * the way are what DoUpdate, HitBoss and Update work on; an empty one is skipped. Extent leaves
 * out hidden pickups only after Init has switched them off.
 */
#include "game/level/ZK_FloorData.h"

#include "engine/anim/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "game/level/ZK_EndGame.h"
#include "game/guards/ZK_GuardManager.h"
#include "game/level/ZK_SceneManager.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/props/ZK_PropManager.h"

namespace tiptoe {
namespace {

/// Objects among the active ones of the floor that carry a component of this type name.
std::vector<GameObject*> ObjectsWith(const GameObject& root, std::string_view typeName) {
  std::vector<GameObject*> out;
  root.VisitDepthFirst(false, [&](const GameObject& go) {
    for (const auto& c : go.components())
      if (c->TypeName() == typeName) {
        out.push_back(const_cast<GameObject*>(&go));
        // Stops at the first match, so an object with two such components is listed once.
        break;
      }
    return true;
  });
  return out;
}

void SetLayerRecursively(GameObject* go, int layer) {
  go->SetLayer(layer);
  for (int i = 0; i < go->transform()->childCount(); ++i)
    SetLayerRecursively(go->transform()->GetChild(i)->gameObject(), layer);
}

/// Stands an agent on a spawn point: its pivot is at its centre, so it is lifted by its height scale.
void PlaceOn(GameObject* agent, const Transform* spawn) {
  Transform* t = agent->transform();
  // The lift follows the world's up, not the spawn point's: a spawn at height 0 and a y scale of
  // 1.5 put the pivot at 1.5.
  t->SetPositionAndRotation(spawn->position() + Vectors::kUp * t->localScale().y, spawn->rotation());
}

/// Grows `box` by the drawn meshes of `go` and below it, leaving out what stands on the floor.
void AddExtent(const GameObject& go, Bounds& box, bool& any) {
  // An inactive object drops out together with everything below it.
  if (!go.activeInHierarchy()) return;
  // Props, guards and the agent are not the floor's size: a cone or a
  // carried piece may reach past the walls.
  if (go.GetComponent<ZK_PropManager>() || go.GetComponent<ZK_GuardManager>() || go.GetComponent<ZK_Character>())
    return;
  if (const auto* renderer = go.GetComponent<MeshRenderer>(); renderer && renderer->enabled() && renderer->mesh()) {
    const Bounds& local = renderer->mesh()->bounds();
    const Mat4& toWorld = go.transform()->localToWorldMatrix();
    // All eight corners are needed: under a rotation the transformed min and max corners alone no
    // longer span the mesh.
    for (int i = 0; i < 8; ++i) {
      const Vec3 p(toWorld * Vec4(local.Corner(i), 1));
      // The first corner replaces whatever the caller's box held, so the box needs no starting
      // value; later corners only widen it.
      box.min = any ? glm::min(box.min, p) : p;
      box.max = any ? glm::max(box.max, p) : p;
      any = true;
    }
  }
  const Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i) AddExtent(*t->GetChild(i)->gameObject(), box, any);
}

}  // namespace

bool ZK_FloorData::Extent(Bounds& out) const {
  bool any = false;
  AddExtent(*gameObject(), out, any);
  return any;
}

void ZK_FloorData::Init(const SLevelInfo& levelInfo) {
  GameObject& floor = *gameObject();

  // Collected first: switching objects off while walking the tree would cut the walk short.
  const bool showTryOut = !ZK_TrailingSystem::instance()->TryTrailingIsAllUnlocked();
  for (GameObject* go : ObjectsWith(floor, "ZK_Prop_RewardKey")) go->SetActive(levelInfo._isShowCard);
  for (GameObject* go : ObjectsWith(floor, "MC_Prop_MoneyBox")) go->SetActive(levelInfo._isShowMoneyBox);
  for (GameObject* go : ObjectsWith(floor, "ZK_Prop_TryTrailing")) go->SetActive(showTryOut);

  if (ZK_Character* character = ZK_Character::existing()) {
    GameObject* agent = character->gameObject();
    // As a child of the floor the agent turns with it when the level tilts.
    // ZK_SceneManager::RefreshLevel takes it off again before the floor is destroyed.
    agent->transform()->SetParent(transform(), true);
    if (Transform* spawn = SpwanPos.Get())
      PlaceOn(agent, spawn);
    else
      Log::Error("floor " + floor.name() + " has no SpwanPos");
  }
  // Agent 2 is placed only when active, which ZK_SceneManager::ApplyLevelLook has settled by level
  // type before the floor is built. It is not made a child of the floor.
  if (ZK_Character2* character2 = ZK_Character2::existing(); character2 && character2->gameObject()->activeInHierarchy()) {
    GameObject* agent2 = character2->gameObject();
    if (Transform* spawn = SpwanPos2.Get())
      PlaceOn(agent2, spawn);
    else
      agent2->transform()->SetPosition(Vec3(0, 1, 0));
  }

  _endGame = Ref<ZK_EndGame>(GetComponentInChildren<ZK_EndGame>());
  _propManager = Ref<ZK_PropManager>(GetComponentInChildren<ZK_PropManager>());
  if (ZK_PropManager* props = _propManager.Get()) props->Init();
  _guardManager = Ref<ZK_GuardManager>(GetComponentInChildren<ZK_GuardManager>());
  if (ZK_GuardManager* guards = _guardManager.Get()) guards->Init();
  // Comes after the guards' own set-up because the exit decides from them whether to start shut;
  // it gets null on a floor without a guard manager.
  if (ZK_EndGame* exit = _endGame.Get()) exit->Init(_guardManager.Get());

  PlaceBoss();
}

void ZK_FloorData::PlaceBoss() {
  ZK_SceneManager* scene = ZK_SceneManager::existing();
  ZK_EndGame* exit = _endGame.Get();
  if (!scene || !exit) return;
  if (!scene->_curChapterInfo.IsCurChapLastestLevel() || scene->CurLevelType() != ELevelType::Normal) return;
  const SSkinInfo* skin = ZK_SkinSystem::instance()->GetSkinInfo(scene->GetCurChapterData()._bossID);
  if (!skin || skin->_skinSite.empty()) return;
  GameObject* boss = Templates::Instantiate(skin->_skinSite, exit->transform());
  if (!boss) return;
  boss->transform()->SetLocalPositionAndRotation(kBossOffset, Quat(1, 0, 0, 0));
  SetLayerRecursively(boss, Layers::NameToLayer("Boss"));
  Animator* anim = boss->GetComponent<Animator>();
  if (!anim) anim = boss->AddComponent<Animator>();
  // With no controller named by the scene, the animator keeps the one it came with.
  if (!scene->_BossAnimator.empty()) anim->SetController(std::string_view(scene->_BossAnimator));
  CapsuleCollider* capsule = boss->AddComponent<CapsuleCollider>();
  capsule->SetMaterial(scene->_phyMaterialGuard);
  Rigidbody* body = boss->GetComponent<Rigidbody>();
  if (!body) body = boss->AddComponent<Rigidbody>();
  // Frozen, the boss stands still against the pull of Update until HitBoss lifts the constraints.
  body->SetConstraints(RigidbodyConstraints::FreezeAll);
  // World gravity is off because Update pulls the boss along the floor's own down, which follows
  // the tilt.
  body->SetUseGravity(false);
  _guideBoss = Ref<Rigidbody>(body);
  _guideBossAnim = Ref<Animator>(anim);
}

void ZK_FloorData::DoUpdate(float dt) {
  if (ZK_PropManager* props = _propManager.Get()) props->DoUpdate(dt);
  if (ZK_GuardManager* guards = _guardManager.Get()) guards->DoUpdate(dt);
  // Runs last, so the exit looks at the guards as this frame's update has left them.
  if (ZK_EndGame* exit = _endGame.Get()) exit->DoUpdate(_guardManager.Get());
}

void ZK_FloorData::HitBoss() {
  Rigidbody* body = _guideBoss.Get();
  if (!body) return;
  if (Animator* anim = _guideBossAnim.Get()) anim->SetEnabled(false);
  // The constraints must go before the impulses, which could not move a frozen body.
  body->SetConstraints(RigidbodyConstraints::None);
  Transform* t = body->transform();
  // Throws the boss backwards and up: with forward (0, 0, 1) and up (0, 1, 0) the impulse is (0,
  // 16, -8).
  body->AddForce(8.f * (-t->forward() + 2.f * t->up()), ForceMode::Impulse);
  body->AddTorque(2.f * -t->right(), ForceMode::Impulse);
}

void ZK_FloorData::Update() {
  if (Rigidbody* body = _guideBoss.Get()) body->AddForce(-transform()->up() * kBossPull);
}

}  // namespace tiptoe

// The strings are the keys a floor template is read by, so renaming one breaks the templates that
// use it. References such as _endGame and _guideBoss are absent because Init fills them.
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_FloorData, [](auto& t) {
  using F = tiptoe::ZK_FloorData;
  t.Field("SpwanPos", &F::SpwanPos);
  t.Field("SpwanPos2", &F::SpwanPos2);
  t.Field("_isXReverse", &F::_isXReverse);
  t.Field("_groundMeshRendererList", &F::_groundMeshRendererList);
  t.Field("curGroundIndex", &F::curGroundIndex);
})
