#include "game/level/ZK_EndGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/guards/ZK_GuardBase.h"
#include "game/guards/ZK_GuardManager.h"

namespace tiptoe {
namespace {

bool AnyGuardStanding(const ZK_GuardManager* guards) {
  if (!guards) return false;
  for (const Ref<ZK_GuardBase>& guard : guards->GuardList())
    if (guard.Get() && guard->GuardState() != EGuardState::Dead) return true;
  return false;
}

}  // namespace

void ZK_EndGame::Init(const ZK_GuardManager* guards) {
  SetOpen(!_opensWhenGuardsDown || !AnyGuardStanding(guards));
}

void ZK_EndGame::DoUpdate(const ZK_GuardManager* guards) {
  if (!_open && !AnyGuardStanding(guards)) SetOpen(true);
}

void ZK_EndGame::SetOpen(bool open) {
  _open = open;
  // Switching a volume back on makes a new contact, so an agent already
  // standing on the pad when the last guard falls walks out at once.
  Transform* self = transform();
  for (int i = 0; i < self->childCount(); ++i) {
    GameObject* child = self->GetChild(i)->gameObject();
    const std::string& name = child->name();
    if (name == "Forward" || name == "Right" || name == "Left") child->SetActive(open);
    if (name == "Bar") child->SetActive(!open);
  }
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_EndGame,
                          [](auto& t) { t.Field("_opensWhenGuardsDown", &tiptoe::ZK_EndGame::_opensWhenGuardsDown); })
