/*
 * Turns a JSON colour or colour list into keys and blends between neighbouring keys on request.
 * Reading goes through SetKeys, whose sort Evaluate depends on: it takes the first and last keys
 * as the time limits and scans forward between them.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace tiptoe {

Color Gradient::Evaluate(float t) const {
  if (_keys.empty()) return Color::White();
  if (t <= _keys.front().time) return _keys.front().color;
  if (t >= _keys.back().time) return _keys.back().color;
  for (size_t i = 1; i < _keys.size(); ++i) {
    const GradientKey& b = _keys[i];
    // The first key not before t ends the segment. With keys at 0, 0.5 and 1, t = 0.75 skips 0.5
    // and blends halfway from it to 1.
    if (t > b.time) continue;
    const GradientKey& a = _keys[i - 1];
    float span = b.time - a.time;
    return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1);
  }
  return _keys.back().color;
}

void Gradient::SetKeys(std::vector<GradientKey> keys) {
  // Stable, so keys sharing a time keep their given order and form a hard step between the two
  // colours.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
  _keys = std::move(keys);
}

bool FieldReader<Gradient>::Read(const JsonValue& v, FieldContext&, Gradient& out, std::string& error) {
  if (!v.IsArray()) {
    // A single colour is a flat gradient.
    Color c;
    if (!detail::ReadColor(v, c, error)) return false;
    out = Gradient(c, c);
    return true;
  }
  std::vector<GradientKey> keys;
  const auto& items = v.items();
  for (size_t i = 0; i < items.size(); ++i) {
    GradientKey key;
    const JsonValue& item = items[i];
    if (item.IsObject() && item.Get("color")) {
      key.time = static_cast<float>(item.GetNumber("time", 0));
      if (!detail::ReadColor(*item.Get("color"), key.color, error)) {
        error = "key " + std::to_string(i) + ": " + error;
        return false;
      }
    } else {
      if (!detail::ReadColor(item, key.color, error)) {
        error = "key " + std::to_string(i) + ": " + error;
        return false;
      }
      // Three plain colours land at 0, 0.5 and 1; a lone one sits at 0, avoiding a division by
      // zero.
      key.time = items.size() > 1 ? static_cast<float>(i) / (items.size() - 1) : 0;
    }
    keys.push_back(key);
  }
  out.SetKeys(std::move(keys));
  return true;
}

}  // namespace tiptoe
