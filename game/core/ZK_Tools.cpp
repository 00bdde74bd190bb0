/*
 * Shared helpers for angles, damping, the device language and ad readiness.
 */
#include "game/core/ZK_Tools.h"

#include <cmath>

#include "game/services/ZK_AD_Logic.h"
#include "game/services/ZK_SDK.h"

#include "game/data/ZK_CoreData.h"
#include "game/localization/LanguageMgr.h"

namespace tiptoe {

float ZK_Tools::AngleSigned(const Vec3& from, const Vec3& to, const Vec3& axis) {
  // About z, x to y gives +90 and y to x gives -90.
  return std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to)) * 57.29578f;
}

float ZK_Tools::DampenFactor(float dampening, float elapsed) {
  if (dampening < 0) return 1;
  // Dampening 10 over 0.1 s gives about 0.63; zero dampening gives 0.
  return 1 - std::exp(-dampening * elapsed);
}

void ZK_Tools::SetLanguage() { ZK_CoreData::instance()->SetLanguage(LanguageMgr::ForDevice()); }

bool ZK_Tools::IsAD_Douyin(const std::string& adsite) {
  // Returns before the event, so an unavailable ad is not counted as shown.
  if (!ZK_AD_Logic::instance()->IsAvailableAD(adsite)) return false;
  ZK_SDK::instance()->DouyinEventAD(adsite, "gt_ad_button_show");
  return true;
}

}  // namespace tiptoe
