/*
 * Stores the window's placement as a small JSON object and reads it back. Load takes all four
 * values or none, so a damaged file never yields a half-filled placement. Save goes through a
 * temporary file beside the real one, which keeps the final rename within one folder.
 */
#include "app/WindowSettings.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/resources/JsonValue.h"

namespace tiptoe {
namespace {

bool ReadInt(const JsonValue& json, const char* name, int lo, int hi, int& out) {
  const JsonValue* v = json.Get(name);
  if (!v || !v->IsNumber()) return false;
  const double d = v->AsNumber();
  // Checked before the cast, because converting a double outside int's range is undefined. The
  // negated comparison also turns away NaN, and the floor test refuses fractions such as 540.5.
  if (!(d >= lo && d <= hi) || std::floor(d) != d) return false;
  out = static_cast<int>(d);
  return true;
}

}  // namespace

std::optional<WindowPlacement> WindowSettings::Load(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / kFileName;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;  // a first run
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const auto json = JsonValue::Parse(text.str(), &error);
  WindowPlacement p;
  // Positions may be negative (a screen left of the main one), but not absurd.
  constexpr int kFar = 1 << 20;
  if (!json || !json->IsObject() || !ReadInt(*json, "x", -kFar, kFar, p.x) || !ReadInt(*json, "y", -kFar, kFar, p.y) ||
      !ReadInt(*json, "width", kMinSize, kMaxSize, p.width) || !ReadInt(*json, "height", kMinSize, kMaxSize, p.height)) {
    Log::Warning(file.string() + ": not a window placement, the window opens centred" +
                 (error.empty() ? std::string() : " (" + error + ")"));
    return std::nullopt;
  }
  return p;
}

bool WindowSettings::Save(const std::filesystem::path& dir, const WindowPlacement& p) {
  const std::filesystem::path file = dir / kFileName, temp = dir / (std::string(kFileName) + ".tmp");
  {
    // The inner block closes the stream before the rename, so the file is complete when it takes
    // its final name.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << "{\"x\": " << p.x << ", \"y\": " << p.y << ", \"width\": " << p.width << ", \"height\": " << p.height
        << "}\n";
    // Flushed here because buffered output could otherwise fail unnoticed when the stream closes,
    // and a truncated file would replace the good one.
    if (!out.flush()) {
      Log::Error(temp.string() + ": cannot write the window placement");
      return false;
    }
  }
  // Replaced whole, so a crash mid-write leaves the old placement, not half a file.
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    Log::Error(file.string() + ": cannot store the window placement: " + ec.message());
    return false;
  }
  return true;
}

}  // namespace tiptoe
