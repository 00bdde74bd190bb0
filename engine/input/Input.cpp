/*
 * Holds one input state shared by the whole program, split into what is queued and what the
 * current frame shows. The Queue functions append to the first part, the getters read the second,
 * and ApplyQueued carries data across: it ages the last frame's state, then replays the queue in
 * order. Key, button and touch changes therefore show up only after ApplyQueued has run. Screen
 * values skip the queue and change at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>
#include <array>
#include <utility>

#include "engine/core/EngineStateRegistry.h"

namespace tiptoe {
namespace {

using QueuedEvent = InputEvent;

struct State {
  std::vector<Touch> touches;
  // The first array is the held state and lasts across frames; the other two mark changes within
  // one frame and are cleared by ApplyQueued.
  std::array<bool, 4> mouse{}, mouseDown{}, mouseUp{};
  Vec2 mousePosition{0};
  float scroll = 0;
  std::array<bool, static_cast<size_t>(Key::Count)> keys{}, keysDown{}, keysUp{};
  std::string typed, queuedText;
  std::vector<QueuedEvent> queue;
  int width = 540, height = 960;
  float dpi = 0;
};

State& S() {
  // Built on the first call, so code running during static initialisation can use it whatever the
  // order of the globals.
  static State state;
  return state;
}

// A finger can lift and go down again within one frame, leaving an ended and a live touch with the
// same id. Skipping finished ones makes later events reach the live touch. The pointer holds only
// until the touch list changes.
Touch* FindTouch(int id) {
  for (Touch& t : S().touches)
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// The reference points into the touch list, so copy the touch to keep it past the next ApplyQueued
// or Reset.
const Touch& Input::GetTouch(int index) {
  assert(index >= 0 && index < touchCount() && "GetTouch index out of range");
  return S().touches.at(index);
}
bool Input::GetMouseButton(int b) { return b >= 0 && b < 4 && S().mouse[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 4 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 4 && S().mouseUp[b]; }
Vec2 Input::mousePosition() { return S().mousePosition; }
float Input::mouseScrollDelta() { return S().scroll; }
bool Input::GetKey(Key k) { return S().keys[static_cast<size_t>(k)]; }
bool Input::GetKeyDown(Key k) { return S().keysDown[static_cast<size_t>(k)]; }
bool Input::GetKeyUp(Key k) { return S().keysUp[static_cast<size_t>(k)]; }
const std::string& Input::inputString() { return S().typed; }

void Input::QueueTouchDown(int id, Vec2 p, float pressure) {
  S().queue.push_back({QueuedEvent::TouchDown, id, p, pressure});
}
void Input::QueueTouchMove(int id, Vec2 p, float pressure) {
  S().queue.push_back({QueuedEvent::TouchMove, id, p, pressure});
}
void Input::QueueTouchUp(int id, Vec2 p) { S().queue.push_back({QueuedEvent::TouchUp, id, p, 0}); }
void Input::QueueMouseMove(Vec2 p) { S().queue.push_back({QueuedEvent::MouseMove, 0, p, 0}); }
void Input::QueueMouseButton(int b, bool down) {
  S().queue.push_back({QueuedEvent::MouseButton, b, {}, 0, down});
}
void Input::QueueScroll(float steps) { S().queue.push_back({QueuedEvent::Scroll, 0, {}, steps}); }
void Input::QueueKey(Key k, bool down) {
  S().queue.push_back({QueuedEvent::KeyEvent, static_cast<int>(k), {}, 0, down});
}
void Input::QueueText(const std::string& text) {
  S().queuedText += text;
}
void Input::Queue(const InputEvent& event) { S().queue.push_back(event); }
const std::vector<InputEvent>& Input::queued() { return S().queue; }
const std::string& Input::queuedText() { return S().queuedText; }

void Input::ApplyQueued() {
  State& s = S();
  // Drops touches that finished in the previous frame. This must come before the queue is applied,
  // or touches ending now would vanish before a getter could show them.
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const Touch& t) {
                                   return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  s.touches.end());
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0);
  }
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.keysDown.fill(false);
  s.keysUp.fill(false);
  s.scroll = 0;
  s.typed = std::move(s.queuedText);
  // A moved-from string has no guaranteed content, so it is emptied explicitly before new text is
  // appended.
  s.queuedText.clear();

  for (const QueuedEvent& e : s.queue) {
    switch (e.kind) {
      case QueuedEvent::TouchDown: {
        // A second down for a finger still held counts as a move, so the list never has two live
        // touches for one id.
        if (Touch* t = FindTouch(e.id)) {
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          break;
        }
        s.touches.push_back({e.id, e.position, Vec2(0), TouchPhase::Began, e.value});
        break;
      }
      case QueuedEvent::TouchMove:
        if (Touch* t = FindTouch(e.id)) {
          // Several moves in a frame add up: from x 100 to 110 and then 125 gives 10 + 15 = 25.
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          t->pressure = e.value;
          // A touch that began in this frame stays Began even if it also moved, so readers don't
          // miss the start.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
      case QueuedEvent::TouchUp:
        if (Touch* t = FindTouch(e.id)) {
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          t->phase = TouchPhase::Ended;
        }
        break;
      case QueuedEvent::MouseMove: s.mousePosition = e.position; break;
      case QueuedEvent::MouseButton:
        if (e.id >= 0 && e.id < 4) {
          // Only a change of the held state sets a mark, so a repeated down is no new press. A
          // press and release queued for the same frame set both marks and leave the button up.
          if (e.down && !s.mouse[e.id]) s.mouseDown[e.id] = true;
          if (!e.down && s.mouse[e.id]) s.mouseUp[e.id] = true;
          s.mouse[e.id] = e.down;
        }
        break;
      case QueuedEvent::Scroll: s.scroll += e.value; break;
      case QueuedEvent::KeyEvent: {
        size_t k = static_cast<size_t>(e.id);
        if (e.down && !s.keys[k]) s.keysDown[k] = true;
        if (!e.down && s.keys[k]) s.keysUp[k] = true;
        s.keys[k] = e.down;
        break;
      }
    }
  }
  s.queue.clear();
}

void Input::Reset() {
  State& s = S();
  // Size and dpi describe the display rather than input, so they survive the reset.
  int w = s.width, h = s.height;
  float dpi = s.dpi;
  s = State();
  s.width = w;
  s.height = h;
  s.dpi = dpi;
}
namespace {
const bool kStateReset = EngineStateRegistry::Add(&Input::Reset);
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
void Screen::Set(int width, int height, float dpi) {
  S().width = width;
  S().height = height;
  S().dpi = dpi;
}

}  // namespace tiptoe
