#pragma once
// Small shared UI operations: duration texts and placing a UI rectangle
// over a point of the world.
#include <string>

#include "engine/math/MathUtil.h"

namespace tiptoe {

class Camera;
class GameObject;
class RectTransform;

class UIUtils {
 public:
  /// "1h2m5s": hours when |second| >= 3600, minutes when the rest has |.| >= 60, seconds always.
  static std::string GetSecondString_HMS(int second);
  /// Puts `uiRT` where the main camera sees `worldPos`, in the root canvas's space.
  static void WorldPosToUIAnchoredPosition(const Vec3& worldPos, RectTransform* uiRT);
  /// The root canvas clone "Canvas(Clone)", looked up once and cached.
  static GameObject* GetUGUIRoot();
  /// The first camera below the root canvas, cached.
  static Camera* GetUGUICam();
};

}  // namespace tiptoe
