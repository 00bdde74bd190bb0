#include "game/level/LevelItemRotate.h"

#include "engine/physics/Rigidbody.h"

namespace tiptoe {

void LevelItemRotate::Start() { _rig = GetComponent<Rigidbody>(); }

void LevelItemRotate::Update() {
  // A piece without a body of its own turns its own transform.
  Transform* target = _rig ? _rig->transform() : transform();
  target->Rotate(RotateVector, Space::Self);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::LevelItemRotate, [](auto& t) {
  t.Field("RotateVector", &tiptoe::LevelItemRotate::RotateVector);
})
