#pragma once
// Scene-wide lighting that is not a light: the three ambient colours (sky
// from above, equator from the side, ground from below, blended by each
// surface's normal). Game code switches them between the day and night sets.
#include "engine/math/Color.h"

namespace tiptoe {

class RenderSettings {
 public:
  /// Ambient light from above, from the side and from below.
  static Color ambientSkyColor();
  static void SetAmbientSkyColor(const Color& c);
  static Color ambientEquatorColor();
  static void SetAmbientEquatorColor(const Color& c);
  static Color ambientGroundColor();
  static void SetAmbientGroundColor(const Color& c);
  /// Scales all three (1 by default).
  static float ambientIntensity();
  static void SetAmbientIntensity(float intensity);

  /// Back to the defaults: a soft, bright day.
  static void Reset();
};

}  // namespace tiptoe
