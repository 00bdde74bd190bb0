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
  /// Fingers down this frame, including those that ended in it.
  static int touchCount();
  /// The touch at `index`, 0..touchCount()-1.
  static const Touch& GetTouch(int index);
  static bool GetMouseButton(int button);      ///< held (buttons 0..3)
  static bool GetMouseButtonDown(int button);  ///< pressed this frame
  static bool GetMouseButtonUp(int button);    ///< released this frame
  /// Pixels, origin bottom left.
  static Vec2 mousePosition();
  /// Wheel steps this frame (positive: away from the user).
  static float mouseScrollDelta();
  /// Held, pressed this frame, released this frame.
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// The text typed this frame (UTF-8, in typing order; empty when none).
  static const std::string& inputString();

  // ---- producing ----
  /// Touch events for the next frame; positions in pixels, origin bottom left, pressure 0..1.
  static void QueueTouchDown(int fingerId, Vec2 position, float pressure = 1);
  static void QueueTouchMove(int fingerId, Vec2 position, float pressure = 1);
  static void QueueTouchUp(int fingerId, Vec2 position);
  /// Mouse events for the next frame; buttons 0..3, scroll in wheel steps.
  static void QueueMouseMove(Vec2 position);
  static void QueueMouseButton(int button, bool down);
  static void QueueScroll(float steps);
  /// A key went down or up, seen in the next frame.
  static void QueueKey(Key key, bool down);
  /// Text the keyboard produced (UTF-8), seen in the next frame's inputString.
  static void QueueText(const std::string& text);
  /// Any event in its recorded form (replays).
  static void Queue(const InputEvent& event);
  /// What is queued for the next frame, in queueing order (recorders read it).
  static const std::vector<InputEvent>& queued();
  /// Text queued for the next frame.
  static const std::string& queuedText();

  /// Advances phases (began -> stationary, ended touches dropped, this
  /// frame's downs and ups cleared) and applies the queued events.
  static void ApplyQueued();
  /// Back to no input at all (tests).
  static void Reset();
};

class Screen {
 public:
  /// The screen's size in pixels.
  static int width();
  static int height();
  /// Dots per inch; 0 when the device does not say.
  static float dpi();
  /// Set by the display (or a test) when the size changes.
  static void Set(int width, int height, float dpi);
};

/// Applies queued input before each frame's Update.
class InputSystem : public WorldSystem {
 public:
  void BeforeUpdate(World&) override { Input::ApplyQueued(); }
};

}  // namespace tiptoe
