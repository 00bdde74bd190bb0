/*
 * Turns a JSON list of timed strokes into queued touch events. Parse checks the whole text and
 * builds the script; BeginFrame then compares the time since the game became ready with each
 * stroke's points and queues at most one event per stroke and frame. The phase of each stroke
 * decides which event may come next, and Finished reads the same phases.
 */
#include "game/core/FingerScript.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/JsonValue.h"
#include "game/core/ZK_Game.h"

namespace tiptoe {

std::optional<FingerScript> FingerScript::Parse(std::string_view text, std::string& error) {
  auto json = JsonValue::Parse(text, &error);
  if (!json) return std::nullopt;
  const JsonValue* strokes = json->Get("strokes");
  if (!strokes || !strokes->IsArray()) {
    error = "a finger script needs a \"strokes\" list";
    return std::nullopt;
  }
  FingerScript script;
  for (size_t s = 0; s < strokes->items().size(); ++s) {
    const JsonValue& stroke = strokes->items()[s];
    const std::string where = "stroke " + std::to_string(s);
    if (!stroke.IsArray() || stroke.items().empty()) {
      error = where + ": a stroke is a non-empty list of [seconds, x, y] points";
      return std::nullopt;
    }
    Stroke points;
    for (size_t p = 0; p < stroke.items().size(); ++p) {
      const JsonValue& point = stroke.items()[p];
      const std::string at = where + ", point " + std::to_string(p);
      if (!point.IsArray() || point.items().size() != 3 || !point.items()[0].IsNumber() ||
          !point.items()[1].IsNumber() || !point.items()[2].IsNumber()) {
        error = at + ": a point is [seconds, x, y]";
        return std::nullopt;
      }
      Point pt{point.items()[0].AsNumber(),
               Vec2(static_cast<float>(point.items()[1].AsNumber()), static_cast<float>(point.items()[2].AsNumber()))};
      // Equal neighbouring times are accepted, so a finger can jump. PositionAt relies on this
      // order, and on strokes never being empty.
      if (pt.t < 0 || (!points.empty() && pt.t < points.back().t)) {
        error = at + ": times start at 0 or later and never go back";
        return std::nullopt;
      }
      points.push_back(pt);
    }
    script._strokes.push_back(std::move(points));
  }
  // Phases share their index with the strokes, so both lists must keep the same length.
  script._phase.assign(script._strokes.size(), 0);
  return script;
}

Vec2 FingerScript::PositionAt(const Stroke& stroke, double t) {
  if (t <= stroke.front().t) return stroke.front().position;
  for (size_t i = 1; i < stroke.size(); ++i) {
    if (t <= stroke[i].t) {
      const double span = stroke[i].t - stroke[i - 1].t;
      // Between [0.0, 540, 700] and [0.5, 540, 1100], t = 0.125 gives k = 0.25 and y = 700 + 400 *
      // 0.25 = 800.
      const float k = span > 0 ? static_cast<float>((t - stroke[i - 1].t) / span) : 1.f;
      return stroke[i - 1].position + (stroke[i].position - stroke[i - 1].position) * k;
    }
  }
  return stroke.back().position;
}

bool FingerScript::Finished() const {
  // An empty "strokes" list passes Parse and counts as finished from the start.
  for (int phase : _phase)
    if (phase != 2) return false;
  return true;
}

void FingerScript::BeginFrame(World& world) {
  if (!_started) {
    ZK_Game* game = ZK_Game::existing();
    if (!game || !game->IsInitialized()) return;
    _started = true;
    // Script times count from this frame, not from the start of the program, so loading time does
    // not use up the strokes.
    _startTime = world.clock().time;
  }
  const double t = world.clock().time - _startTime;
  for (size_t s = 0; s < _strokes.size(); ++s) {
    const Stroke& stroke = _strokes[s];
    const int id = static_cast<int>(s);
    // Down and up are separate branches, so they never fall in the same frame: a stroke with a
    // single point goes down in one frame and lifts in the next.
    if (_phase[s] == 0 && t >= stroke.front().t) {
      Input::QueueTouchDown(id, stroke.front().position);
      _phase[s] = 1;
    } else if (_phase[s] == 1) {
      if (t >= stroke.back().t) {
        // Once the last time is reached no further move is queued; the lift itself carries the end
        // position.
        Input::QueueTouchUp(id, stroke.back().position);
        _phase[s] = 2;
      } else {
        Input::QueueTouchMove(id, PositionAt(stroke, t));
      }
    }
  }
}

}  // namespace tiptoe
