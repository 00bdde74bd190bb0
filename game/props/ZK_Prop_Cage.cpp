/*
 * Ties a door and its key to one cage and reacts when the key is used. `Init` finds both parts and
 * hands them the cage, `GetKey` records the pick-up that `HasKey` reports, and `CB_UseKey` shows
 * the skill display. On a guide floor it also pauses the game and schedules the form.
 */
#include "game/props/ZK_Prop_Cage.h"

#include "game/core/GameScreens.h"
#include "game/core/ZK_Game.h"
#include "game/level/ZK_SceneManager.h"
#include "game/progression/ZK_NewbieGuide.h"
#include "game/props/MC_LockingDoor_Door.h"
#include "game/props/MC_LockingDoor_Key.h"

namespace tiptoe {

void ZK_Prop_Cage::Init() {
  _door = Ref<MC_LockingDoor_Door>(gameObject()->GetComponentInChildren<MC_LockingDoor_Door>(true));
  _key = Ref<MC_LockingDoor_Key>(gameObject()->GetComponentInChildren<MC_LockingDoor_Key>(true));
  if (_door) {
    _door->Init(this, "Cage_Open");
    _door->gameObject()->SetActive(true);
  }
  if (_key) {
    _key->Init(this);
    _key->gameObject()->SetActive(true);
  }
}

void ZK_Prop_Cage::GetKey() {
  _hasKey = true;
  if (_key) _key->gameObject()->SetActive(false);
}

void ZK_Prop_Cage::CB_UseKey() {
  auto* scene = ZK_SceneManager::existing();
  const int skill = scene ? scene->GetCurChapterData()._skillType : 0;
  // One display per skill type: 1 gun, 2 reducer, 3 potion, 4 shoe, 5 briefcase.
  const Ref<GameObject> displays[] = {_objGunEff, _objRaducerEff, _objPotionEff, _objShoeEff, _objBagEff};
  // Skill 3 lights only index 2, the potion. Skill 0, used when there is no scene, matches no
  // index and turns all five off.
  for (int i = 0; i < 5; ++i)
    if (displays[i]) displays[i]->SetActive(skill == i + 1);
  if (!scene || !scene->IsGuideFloor()) return;
  // Stored before the form is scheduled, so the position is in place when it opens.
  if (_traPeople) ZK_NewbieGuide::instance()->_guideItemStartPos = _traPeople->position();
  if (auto* game = ZK_Game::existing()) game->GamePause(true);
  Invoke("ShowGuide", 2.f, [] { GameScreens::Get().OpenForm("Guide"); });
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Prop_Cage, [](auto& t) {
  using C = tiptoe::ZK_Prop_Cage;
  tiptoe::ZK_PropBase::DescribeFields(t);
  t.Field("_objGunEff", &C::_objGunEff);
  t.Field("_objRaducerEff", &C::_objRaducerEff);
  t.Field("_objPotionEff", &C::_objPotionEff);
  t.Field("_objShoeEff", &C::_objShoeEff);
  t.Field("_objBagEff", &C::_objBagEff);
  t.Field("_traPeople", &C::_traPeople);
})
