#include "game/props/ZK_Prop_Coin.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/GameScreens.h"
#include "game/data/ZK_CoreData.h"
#include "game/player/ZK_Character.h"
#include "game/props/PropRules.h"
#include "game/props/ZK_PropManager.h"

namespace tiptoe {

void ZK_Prop_Coin::Init() {
  isMove = false;
  timer = 0;
  goldObj = Ref<ZK_GoldObject>(GetComponent<ZK_GoldObject>());
  const Vec3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, 0, p.z});
}

void ZK_Prop_Coin::DoUpdate(float dt) {
  auto* agent = ZK_Character::existing();
  if (!agent) return;
  Transform* self = transform();
  const Vec3 target = agent->transform()->position();
  if (!isMove) {
    const Vec3 to = target - self->position();
    const float distance = glm::length(to);
    if (distance >= agent->_coinRange || distance <= 0) return;
    // A coin behind a wall stays where it is (the agent can still walk into it).
    // The line is aimed from the raised coin at the agent's middle, so it runs
    // level: along the coin-to-agent direction it would climb over low walls.
    const Vec3 eye = self->position() + self->up();
    const Vec3 aim = target - eye;
    const float reach = glm::length(aim);
    RaycastHit hit;
    if (reach > 0 && Physics::Raycast(eye, aim / reach, hit, agent->_coinRange) &&
        IsOnLayer(hit.gameObject(), "Character"))
      isMove = true;
  } else if (timer < 0.5f) {
    self->SetPosition(glm::mix(self->position(), target, timer * 2));
    timer += dt;
  }
}

void ZK_Prop_Coin::OnTriggerEnter(Collider* other) {
  // Only the first agent collects coins.
  if (!other || !IsFirstAgent(other->gameObject())) return;
  ZK_CoreData::instance()->AddGold(goldObj ? goldObj->_goldValue : 1);
  GameScreens::Get().RefreshShowMoneyText(false);
  if (auto* agent = ZK_Character::existing()) agent->PlayAnimGetCoin();
  if (auto* manager = gameObject()->GetComponentInParent<ZK_PropManager>(true)) manager->RemoveProp(this);
  World::Current().Destroy(gameObject());
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Coin, [](auto& t) { tiptoe::ZK_PropBase::DescribeFields(t); })
