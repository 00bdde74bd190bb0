#pragma once
// Small operations shared across the game.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/platform/Platform.h"

namespace tiptoe {

class ZK_Tools {
 public:
  /// Signed angle in degrees from `from` to `to` about `axis`:
  /// atan2(axis . (from x to), from . to) x 57.29578.
  static float AngleSigned(const Vec3& from, const Vec3& to, const Vec3& axis);
  /// 1 for a negative dampening, else 1 - e^(-dampening x elapsed): the blend
  /// fraction that approaches a target at a rate independent of the step.
  static float DampenFactor(float dampening, float elapsed);

  /// Whether a rewarded ad is ready for `adsite`; when it is, the ad button
  /// also counts as shown for the SDK. Screens with an ad button ask this.
  static bool IsAD_Douyin(const std::string& adsite);

  /// Shuffles in place: for each position i, draw j uniformly from 0..count-1
  /// and swap when they differ.
  template <class T>
  static std::vector<T>& ListRandom(std::vector<T>& list) {
    RandomSource& random = Platform::Random();
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      int j = random.Range(0, count);
      if (i != j) std::swap(list[i], list[j]);
    }
    return list;
  }

  /// Sets the archive's Language from the device's system language
  /// (LanguageMgr::ForDevice: all ten languages, any other EN).
  static void SetLanguage();

  /// A uniformly drawn element; the list must not be empty.
  template <class T>
  static const T& RandomList(const std::vector<T>& list) {
    return list[Platform::Random().Range(0, static_cast<int>(list.size()))];
  }
};

}  // namespace tiptoe
