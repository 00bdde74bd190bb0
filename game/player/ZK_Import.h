#pragma once
// The touch input of the game: device touches (or, on a desktop, the mouse
// buttons) become tracked fingers with press, hold, release and movement flags.
// Updated once per frame by the game loop before any gameplay reads input.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/MathUtil.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"

namespace tiptoe {

class GameObject;

class ZK_Import : public Mono_Singleton_DontDestroyOnLoad<ZK_Import> {
  TIPTOE_COMPONENT(ZK_Import)

 public:
  struct Finger {
    int Index = 0;  ///< device finger id; mouse buttons 0..3 are -1..-4, the simulated second finger -5, the keys' finger -6
    bool Marked = false;
    float Pressure = 0;
    bool Down = false;
    bool Set = false;
    bool Up = false;
    bool Move = false;
    bool Moved = false;
    bool StartedOverGui = false;
    Vec2 StartScreenPosition{0};
    Vec2 LastScreenPosition{0};
    Vec2 ScreenPosition{0};
    std::function<void(float, Finger*)> action;  // not used
  };
  using FingerList = std::vector<Finger*>;

  /// One UI ray-cast hit: the object under the point.
  struct RaycastResult {
    GameObject* gameObject = nullptr;
  };
  /// Casts against every UI raycaster at a screen point into `results`
  /// (cleared first); false when no UI event system is current.
  using GuiRaycaster = std::function<bool(Vec2 point, std::vector<RaycastResult>& results)>;
  /// The UI layer installs its ray caster here; without one nothing is over the UI.
  static void SetGuiRaycaster(GuiRaycaster raycaster);

  /// The per-frame update; does nothing unless this is the current instance.
  void DoUpdate();

  /// The fingers that are Set, in list order, without those that started over
  /// the UI when asked. The list is shared: the next call overwrites it.
  static const FingerList& GetFingers(bool ignoreIfStartedOverGui);
  /// Average movement since the last report, scaled as if on a 200-dpi screen.
  static Vec2 GetScaledDelta(const FingerList& list);
  /// 200 / dpi, or 1 when the device reports no positive dpi.
  static float ScaleFactor();
  static bool PointOverGui(Vec2 point);
  static const std::vector<RaycastResult>& RaycastGui(Vec2 point);
  static const std::vector<RaycastResult>& RaycastGui(Vec2 point, unsigned layerMask);

  static Vec2 GetScreenCenter(const FingerList& list);
  static Vec2 GetLastScreenCenter(const FingerList& list);
  static float GetScreenDistance(const FingerList& list, Vec2 center);
  static float GetLastScreenDistance(const FingerList& list, Vec2 center);
  static float GetPinchScale(const FingerList& list, float wheelSensitivity);
  static bool TryGetPinchScale(const FingerList& list, Vec2 center, Vec2 lastCenter, float& scale,
                               float wheelSensitivity);
  static float GetPinchScale(const FingerList& list);
  static bool AnyFingersSet();
  static bool AnyFingersDown();
  static bool AnyMouseButtonSet();
  /// The primary pointer button is held: the left mouse button, any touch
  /// (touches drive the pointer on phones), or a steering key.
  static bool PrimaryPointerHeld();
  /// The way the held arrow keys or WASD push (screen right +x, up +y; unit
  /// length, or zero when none or opposite ones are held). While it is not
  /// zero the keys play a finger (-6) that goes down at the screen's centre
  /// and is then held kKeyReach pixels out that way, so a desktop player steers
  /// without a mouse exactly as a thumb on the screen would.
  static Vec2 KeyboardSteering();
  static constexpr int kKeyFinger = -6;
  static constexpr float kKeyReach = 100;
  bool GetTouchDown() const;
  bool GetTouchSet() const;
  bool GetTouchMove() const;

  /// Every finger record ever seen (tests and diagnostics).
  static const std::vector<std::unique_ptr<Finger>>& fingers() { return Statics().fingers; }
  /// Forgets every finger record (the process-wide reset between tests).
  static void ResetStatics();

 private:
  struct StaticState {
    std::vector<std::unique_ptr<Finger>> fingers;
    FingerList tempFingers;
    std::vector<RaycastResult> tempRaycastResults;
    GuiRaycaster raycaster;
    StaticState() { tempRaycastResults.reserve(10); }
  };
  static StaticState& Statics();

  static void AddFinger(int index, Vec2 position, float pressure);
  static void RefreshFinger(int index, bool isMove);
  static Finger* FindFinger(int index);
};

}  // namespace tiptoe
