/*
 * Shows the closed look at Init, then on the first Character collision pays the box's price and
 * swaps to the open look. isOpen is the only state that decides whether a collision counts.
 */
#include "game/props/MC_Prop_MoneyBox.h"

#include "engine/physics/Collision.h"
#include "game/level/ZK_SceneManager.h"
#include "game/props/PropRules.h"

namespace tiptoe {

void MC_Prop_MoneyBox::Init() {
  _anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
  if (_effIdle) _effIdle->SetActive(true);
  if (_effOpen) _effOpen->SetActive(false);
  FlattenParent(this);
}

void MC_Prop_MoneyBox::OnCollisionEnter(const Collision& collision) {
  if (isOpen || !gameObject()->activeInHierarchy() || !IsOnLayer(collision.gameObject, "Character")) return;
  // Set before the payout, so a further collision stops at the check above. Init does not clear
  // it, so running Init again shows the idle effect but does not rearm the box.
  isOpen = true;  // a box pays once
  if (auto* scene = ZK_SceneManager::existing()) scene->AddMoneyBoxPrice();
  if (_anim) _anim->Play("M_SA_case_01open");
  if (_effIdle) _effIdle->SetActive(false);
  if (_effOpen) _effOpen->SetActive(true);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Prop_MoneyBox, [](auto& t) {
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_effIdle", &tiptoe::MC_Prop_MoneyBox::_effIdle);
  t.Field("_effOpen", &tiptoe::MC_Prop_MoneyBox::_effOpen);
})
