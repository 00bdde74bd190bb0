#pragma once
// The per-frame input state game code reads: touches, mouse buttons 0..3 and
// position, keys, mouse wheel, and the screen's size and dpi. Positions are
// pixels with the origin at the bottom left, y up.
//
// Producers (the SDL window, a test script) queue events at any time; the
// InputSystem applies them at the start of the next frame's update phase, so
// everything queued before a Tick is seen by that Tick's Update.
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/MathUtil.h"

namespace tiptoe {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0};
  Vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
  float pressure = 1;
};

enum class Key {
  LeftControl, RightControl, LeftShift, Escape, Space, Return, Backspace, F1, F2, F12,
  Up, Down, Left, Right, W, A, S, D,  // steering without a mouse (the arrows, or WASD by position)
  Count
};

/// One event as producers queue it; a recording keeps them in this form.
struct InputEvent {
  enum Kind { TouchDown, TouchMove, TouchUp, MouseMove, MouseButton, Scroll, KeyEvent } kind = TouchDown;
  int id = 0;          ///< finger, mouse button or Key
  Vec2 position{0};    ///< touches and mouse moves
  float value = 0;     ///< a touch's pressure, scroll steps
  bool down = false;   ///< mouse buttons and keys
};

class Input {
 public:
  // ---- reading (valid during a frame) ----
  static int touchCount();
  static const Touch& GetTouch(int index);
  static bool GetMouseButton(int button);      ///< held (buttons 0..3)
  static bool GetMouseButtonDown(int button);  ///< pressed this frame
  static bool GetMouseButtonUp(int button);    ///< released this frame
  static Vec2 mousePosition();
  /// Wheel steps this frame (positive: away from the user).
  static float mouseScrollDelta();
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// The text typed this frame (UTF-8, in typing order; empty when none).
  static const std::string& inputString();

  // ---- producing ----
  static void QueueTouchDown(int fingerId, Vec2 position, float pressure = 1);
  static void QueueTouchMove(int fingerId, Vec2 position, float pressure = 1);
  static void QueueTouchUp(int fingerId, Vec2 position);
  static void QueueMouseMove(Vec2 position);
  static void QueueMouseButton(int button, bool down);
  static void QueueScroll(float steps);
  static void QueueKey(Key key, bool down);
  /// Text the keyboard produced (UTF-8), seen in the next frame's inputString.
  static void QueueText(const std::string& text);
  static void Queue(const InputEvent& event);
  /// What is queued for the next frame, in queueing order (recorders read it).
  static const std::vector<InputEvent>& queued();
  static const std::string& queuedText();

  /// Advances phases (began -> stationary, ended touches dropped, this
  /// frame's downs and ups cleared) and applies the queued events.
  static void ApplyQueued();
  /// Back to no input at all (tests).
  static void Reset();
};

class Screen {
 public:
  static int width();
  static int height();
  /// Dots per inch; 0 when the device does not say.
  static float dpi();
  static void Set(int width, int height, float dpi);
};

/// Applies queued input before each frame's Update.
class InputSystem : public WorldSystem {
 public:
  void BeforeUpdate(World&) override { Input::ApplyQueued(); }
};

}  // namespace tiptoe
