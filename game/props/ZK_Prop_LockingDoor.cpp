/*
 * Finds the door and key among its children, hands itself to both and remembers whether the key
 * was taken. GetKey hides the key and lights the effect; CB_UseKey puts the effect out again.
 */
#include "game/props/ZK_Prop_LockingDoor.h"

#include "game/props/MC_LockingDoor_Door.h"
#include "game/props/MC_LockingDoor_Key.h"

namespace tiptoe {

void ZK_Prop_LockingDoor::Init() {
  _door = Ref<MC_LockingDoor_Door>(gameObject()->GetComponentInChildren<MC_LockingDoor_Door>(true));
  _key = Ref<MC_LockingDoor_Key>(gameObject()->GetComponentInChildren<MC_LockingDoor_Key>(true));
  if (_door) {
    _door->Init(this, "Door_Open");
    _door->gameObject()->SetActive(true);
  }
  if (_key) {
    _key->Init(this);
    _key->gameObject()->SetActive(true);
    // Only the height is reset, to the level of the key's parent; x and z stay as placed.
    Vec3 p = _key->transform()->localPosition();
    _key->transform()->SetLocalPosition({p.x, 0, p.z});
  }
  if (_openEffect) _openEffect->SetActive(false);
}

void ZK_Prop_LockingDoor::GetKey() {
  _hasKey = true;
  if (_key) _key->gameObject()->SetActive(false);
  if (_openEffect) _openEffect->SetActive(true);
}

// Only the effect changes here: _hasKey stays true, so HasKey() still answers true after the key
// is used.
void ZK_Prop_LockingDoor::CB_UseKey() {
  if (_openEffect) _openEffect->SetActive(false);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_LockingDoor, [](auto& t) {
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_openEffect", &tiptoe::ZK_Prop_LockingDoor::_openEffect);
})
