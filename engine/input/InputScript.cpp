/*
 * Turns JSON text into input events sorted by frame, then replays them into the input queue as the
 * world runs. Parse stops at the first bad entry, so a script is either complete or absent.
 * BeginFrame walks the list once with the cursor `_next`, which only moves forward and therefore
 * relies on that sorting.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/JsonValue.h"

namespace tiptoe {

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  auto json = JsonValue::Parse(text, &error);
  if (!json) return std::nullopt;
  const JsonValue* events = json->Get("events");
  if (!events || !events->IsArray()) {
    error = "an input script needs an \"events\" list";
    return std::nullopt;
  }
  InputScript script;
  // Coordinates carry over in written order, since sorting comes later: after an entry at (120,
  // 100), one that gives only x = 50 lands on (50, 100).
  Vec2 last{0};
  for (size_t i = 0; i < events->items().size(); ++i) {
    const JsonValue& e = events->items()[i];
    auto fail = [&](const std::string& what) {
      error = "event " + std::to_string(i) + ": " + what;
      return std::nullopt;
    };
    // The default of -1 fails the test below, so an entry without a frame is rejected.
    double frame = e.GetNumber("frame", -1);
    // Casting to an integer and back drops any fraction: 10.5 returns as 10 and is refused.
    if (frame < 1 || frame != static_cast<double>(static_cast<long long>(frame)))
      return fail("\"frame\" must be a whole number from 1");
    ScriptedInputEvent ev;
    ev.frame = static_cast<unsigned long long>(frame);
    const JsonValue* x = e.Get("x");
    const JsonValue* y = e.Get("y");
    if ((x && !x->IsNumber()) || (y && !y->IsNumber())) return fail("\"x\" and \"y\" must be numbers");
    ev.position = Vec2(x ? static_cast<float>(x->AsNumber()) : last.x, y ? static_cast<float>(y->AsNumber()) : last.y);
    last = ev.position;
    std::string touch = e.GetString("touch"), mouse = e.GetString("mouse"), app = e.GetString("app");
    // The first non-empty key decides: touch wins over mouse, and mouse over app.
    if (!touch.empty()) {
      ev.id = static_cast<int>(e.GetNumber("finger", 0));
      if (touch == "down") ev.kind = ScriptedInputEvent::Kind::TouchDown;
      else if (touch == "move") ev.kind = ScriptedInputEvent::Kind::TouchMove;
      else if (touch == "up") ev.kind = ScriptedInputEvent::Kind::TouchUp;
      else return fail("\"touch\" is down, move or up");
    } else if (!mouse.empty()) {
      ev.id = static_cast<int>(e.GetNumber("button", 0));
      if (ev.id < 0 || ev.id > 3) return fail("\"button\" is 0 to 3");
      if (mouse == "down") ev.kind = ScriptedInputEvent::Kind::MouseDown;
      else if (mouse == "move") ev.kind = ScriptedInputEvent::Kind::MouseMove;
      else if (mouse == "up") ev.kind = ScriptedInputEvent::Kind::MouseUp;
      else return fail("\"mouse\" is down, move or up");
    } else if (!app.empty()) {
      if (app == "pause") ev.kind = ScriptedInputEvent::Kind::AppPause;
      else if (app == "resume") ev.kind = ScriptedInputEvent::Kind::AppResume;
      else return fail("\"app\" is pause or resume");
    } else {
      return fail("each event is a \"touch\", \"mouse\" or \"app\" event");
    }
    script._events.push_back(ev);
  }
  // Stable, so a down and an up written for the same frame are still queued in that order.
  std::stable_sort(script._events.begin(), script._events.end(),
                   [](const ScriptedInputEvent& a, const ScriptedInputEvent& b) { return a.frame < b.frame; });
  return script;
}

void InputScript::BeginFrame(World& world) {
  // BeginFrame runs inside the frame, after the frame counter moved on.
  const unsigned long long frame = world.clock().frameCount;
  // Using <= also releases events whose frame has already passed: with frames 10, 10 and 12 and
  // the counter at 11, both tens go out and 12 waits.
  while (_next < _events.size() && _events[_next].frame <= frame) {
    const ScriptedInputEvent& e = _events[_next++];
    switch (e.kind) {
      case ScriptedInputEvent::Kind::TouchDown: Input::QueueTouchDown(e.id, e.position); break;
      case ScriptedInputEvent::Kind::TouchMove: Input::QueueTouchMove(e.id, e.position); break;
      case ScriptedInputEvent::Kind::TouchUp: Input::QueueTouchUp(e.id, e.position); break;
      case ScriptedInputEvent::Kind::MouseDown:
        // The button call takes no position, so the pointer has to be moved there first.
        Input::QueueMouseMove(e.position);
        Input::QueueMouseButton(e.id, true);
        break;
      case ScriptedInputEvent::Kind::MouseMove: Input::QueueMouseMove(e.position); break;
      case ScriptedInputEvent::Kind::MouseUp:
        Input::QueueMouseMove(e.position);
        Input::QueueMouseButton(e.id, false);
        break;
      case ScriptedInputEvent::Kind::AppPause: world.SendApplicationPause(true); break;
      case ScriptedInputEvent::Kind::AppResume: world.SendApplicationPause(false); break;
    }
  }
}

}  // namespace tiptoe
