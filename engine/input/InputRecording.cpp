/*
 * Turns a recording into JSON text and back. ToJson writes a frame's optional members only when
 * they hold something, and shortens each event to its last part that matters; Parse fills whatever
 * is absent with the defaults of the structs, so the two must change together. Parse checks each
 * value's type before storing it and stops at the first mistake, returning nothing rather than a
 * partial recording. Both share one table of kind names.
 */
#include "engine/input/InputRecording.h"

#include <cmath>
#include <cstdio>

#include "engine/resources/JsonValue.h"

namespace tiptoe {
namespace {

// Indexed by InputEvent::Kind in both directions, so the names must stay in the order of that
// enum, and a new kind needs its name at the same position.
constexpr const char* kKindNames[] = {"touch-down", "touch-move", "touch-up", "mouse-move",
                                      "mouse-button", "scroll", "key"};
constexpr int kKinds = sizeof(kKindNames) / sizeof(kKindNames[0]);

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      // Room for the six characters of the escape and the terminating zero.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

// Nine significant digits bring every float back bit for bit.
void AppendFloat(std::string& out, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  out += buf;
}

}  // namespace

// Returns the first match. The pointer leads into the start list, so it is good only until that
// list changes.
const std::string* InputRecording::Start(std::string_view name) const {
  for (const auto& [key, value] : start)
    if (key == name) return &value;
  return nullptr;
}

std::string InputRecording::ToJson() const {
  std::string out = "{ \"start\": {";
  for (size_t i = 0; i < start.size(); ++i) {
    out += i ? ", " : " ";
    AppendQuoted(out, start[i].first);
    out += ": ";
    AppendQuoted(out, start[i].second);
  }
  out += " },\n  \"frames\": [";
  for (size_t f = 0; f < frames.size(); ++f) {
    const RecordedFrame& frame = frames[f];
    out += f ? ",\n    { \"dt\": " : "\n    { \"dt\": ";
    AppendFloat(out, frame.dt);
    if (frame.screen) {
      out += ", \"screen\": [" + std::to_string(frame.screen->width) + ", " + std::to_string(frame.screen->height) + ", ";
      AppendFloat(out, frame.screen->dpi);
      out += "]";
    }
    if (!frame.pauses.empty()) {
      out += ", \"app\": [";
      for (size_t i = 0; i < frame.pauses.size(); ++i) out += std::string(i ? ", " : "") + (frame.pauses[i] ? "\"pause\"" : "\"resume\"");
      out += "]";
    }
    if (!frame.events.empty()) {
      out += ", \"events\": [";
      for (size_t e = 0; e < frame.events.size(); ++e) {
        const InputEvent& ev = frame.events[e];
        out += e ? ", [" : "[";
        AppendQuoted(out, kKindNames[ev.kind]);
        // Trailing zeros are left out: a mouse move needs no value, a touch no "down".
        const int parts = ev.down ? 5 : ev.value != 0 ? 4 : (ev.position != Vec2(0)) ? 3 : ev.id != 0 ? 1 : 0;
        if (parts >= 1) out += ", " + std::to_string(ev.id);
        if (parts >= 3) {
          out += ", ";
          AppendFloat(out, ev.position.x);
          out += ", ";
          AppendFloat(out, ev.position.y);
        }
        if (parts >= 4) {
          out += ", ";
          AppendFloat(out, ev.value);
        }
        if (parts >= 5) out += ", true";
        out += "]";
      }
      out += "]";
    }
    if (!frame.text.empty()) {
      out += ", \"text\": ";
      AppendQuoted(out, frame.text);
    }
    out += " }";
  }
  out += "\n  ] }\n";
  return out;
}

std::optional<InputRecording> InputRecording::Parse(std::string_view text, std::string& error) {
  auto json = JsonValue::Parse(text, &error);
  if (!json) return std::nullopt;
  const JsonValue* start = json->Get("start");
  const JsonValue* frames = json->Get("frames");
  if (!start || !start->IsObject() || !frames || !frames->IsArray()) {
    error = "a recording has a \"start\" object and a \"frames\" list";
    return std::nullopt;
  }
  InputRecording rec;
  for (const auto& member : start->members()) {
    if (!member.second.IsString()) {
      error = "start option \"" + member.first + "\" is not a text";
      return std::nullopt;
    }
    rec.start.emplace_back(member.first, member.second.AsString());
  }
  for (size_t f = 0; f < frames->items().size(); ++f) {
    const JsonValue& item = frames->items()[f];
    // Messages count frames from 1 while f starts at 0. The empty result converts to the
    // function's return type, so each check can report and leave in one statement.
    auto fail = [&](const std::string& what) {
      error = "frame " + std::to_string(f + 1) + ": " + what;
      return std::nullopt;
    };
    RecordedFrame frame;
    // The fallback of -1 lies outside the accepted range, so a frame without a time step is
    // rejected too.
    const double dt = item.GetNumber("dt", -1);
    // Written as a negated range so that a NaN, which fails every comparison, is refused as well.
    if (!(dt > 0 && dt <= 1)) return fail("\"dt\" must lie in (0, 1] seconds");
    frame.dt = static_cast<float>(dt);
    if (const JsonValue* screen = item.Get("screen")) {
      const auto& s = screen->items();
      if (!screen->IsArray() || s.size() != 3 || !s[0].IsNumber() || !s[1].IsNumber() || !s[2].IsNumber() ||
          s[0].AsNumber() < 1 || s[1].AsNumber() < 1)
        return fail("\"screen\" is [width, height, dpi]");
      frame.screen = RecordedScreen{static_cast<int>(s[0].AsNumber()), static_cast<int>(s[1].AsNumber()),
                                    static_cast<float>(s[2].AsNumber())};
    }
    if (const JsonValue* events = item.Get("events")) {
      if (!events->IsArray()) return fail("\"events\" is a list");
      for (const JsonValue& e : events->items()) {
        const auto& p = e.items();
        // Sizes include the kind, so 6 is a full event. Size 3 would be an x without its y, which
        // ToJson never writes.
        if (!e.IsArray() || p.empty() || !p[0].IsString() || p.size() > 6 || p.size() == 3)
          return fail("an event is [kind, id, x, y, value, down]");
        int kind = -1;
        for (int k = 0; k < kKinds; ++k)
          if (p[0].AsString() == kKindNames[k]) kind = k;
        if (kind < 0) return fail("no event kind \"" + p[0].AsString() + "\"");
        // Stops before index 5, since that part is a boolean and has its own check next.
        for (size_t i = 1; i < p.size() && i < 5; ++i)
          if (!p[i].IsNumber()) return fail("an event's id, x, y and value are numbers");
        if (p.size() == 6 && !p[5].IsBool()) return fail("an event's down is true or false");
        InputEvent ev;
        ev.kind = static_cast<InputEvent::Kind>(kind);
        // Parts left out keep the defaults of InputEvent. With ["touch-up", 1, 540, 900] the size
        // is 4, so id and position are read while value stays 0 and down stays false.
        if (p.size() > 1) ev.id = static_cast<int>(p[1].AsNumber());
        if (p.size() > 3) ev.position = Vec2(static_cast<float>(p[2].AsNumber()), static_cast<float>(p[3].AsNumber()));
        if (p.size() > 4) ev.value = static_cast<float>(p[4].AsNumber());
        if (p.size() > 5) ev.down = p[5].AsBool();
        // Button and key ids become array indexes in Input::ApplyQueued, so they must fit those
        // arrays. Finger ids are merely compared there, so no range applies to them.
        const bool badId = (ev.kind == InputEvent::MouseButton && (ev.id < 0 || ev.id > 3)) ||
                           (ev.kind == InputEvent::KeyEvent && (ev.id < 0 || ev.id >= static_cast<int>(Key::Count)));
        if (badId) return fail("no such mouse button or key " + std::to_string(ev.id));
        frame.events.push_back(ev);
      }
    }
    if (const JsonValue* app = item.Get("app")) {
      if (!app->IsArray()) return fail("\"app\" is a list of \"pause\" and \"resume\"");
      for (const JsonValue& a : app->items()) {
        if (!a.IsString() || (a.AsString() != "pause" && a.AsString() != "resume"))
          return fail("\"app\" is a list of \"pause\" and \"resume\"");
        // Stored in list order, so a pause followed by a resume before the same frame keeps its
        // sequence.
        frame.pauses.push_back(a.AsString() == "pause");
      }
    }
    if (const JsonValue* typed = item.Get("text")) {
      if (!typed->IsString()) return fail("\"text\" is a text");
      frame.text = typed->AsString();
    }
    rec.frames.push_back(std::move(frame));
  }
  return rec;
}

}  // namespace tiptoe
