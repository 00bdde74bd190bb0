/*
 * Turns clip JSON into keyframe curves and reads values back from them at a given time. Load
 * fetches the text by resource path, FromJson checks it and builds the clip, and the outcome stays
 * in one shared cache until ClearCache. Playback takes two steps: ClipTime maps time in a state
 * onto the clip, then Sample reads a curve at that point. FromJson enforces the key order and
 * value counts that Sample relies on without checking again.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/EngineStateRegistry.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
  return cache;
}
}  // namespace

// Keys lie back to back in values, so key i starts at i * channels. With 3 channels and times 0,
// 0.5 and 1, time 0.25 gives hi 1 and lo 0, reads from offsets 3 and 0, and mixes them half and
// half. A curve without keys leaves out untouched.
void AnimationCurve::Sample(float time, float* out) const {
  const int channels = property->channels;
  const size_t n = times.size();
  if (n == 0) return;
  if (n == 1 || time <= times.front()) {
    std::copy_n(values.begin(), channels, out);
    return;
  }
  if (time >= times.back()) {
    std::copy_n(values.begin() + static_cast<long>((n - 1) * channels), channels, out);
    return;
  }
  // The returns above leave time strictly between the first and last key, so lo and hi are both
  // valid. When two keys share a time, upper_bound passes both and the later one applies from that
  // moment, which makes a jump.
  const size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  const size_t lo = hi - 1;
  const float* a = values.data() + lo * channels;
  const float* b = values.data() + hi * channels;
  if (step) {
    std::copy_n(a, channels, out);
    return;
  }
  const float span = times[hi] - times[lo];
  const float t = span > 0 ? (time - times[lo]) / span : 1.f;
  for (int c = 0; c < channels; ++c) out[c] = a[c] + (b[c] - a[c]) * t;
}

// fmod keeps the sign of its input, so a negative remainder moves up by one length: with length 2,
// time 5 gives 1 and -0.5 gives 1.5. A looping time of exactly 2 wraps to 0.
float AnimationClip::ClipTime(float stateTime) const {
  if (_length <= 0) return 0;
  if (_loop) {
    float t = std::fmod(stateTime, _length);
    return t < 0 ? t + _length : t;
  }
  return std::clamp(stateTime, 0.f, _length);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string name, const JsonValue& json, std::string& error) {
  if (!json.IsObject()) {
    error = "a clip must be an object";
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->_name = std::move(name);
  clip->_loop = json.GetBool("loop", false);
  const JsonValue* curves = json.Get("curves");
  if (curves && !curves->IsArray()) {
    error = "\"curves\" must be a list";
    return nullptr;
  }
  // Becomes the length when the JSON gives none. A clip without curves is accepted and then has
  // length 0.
  float lastKey = 0;
  if (curves) {
    for (size_t ci = 0; ci < curves->items().size(); ++ci) {
      const JsonValue& c = curves->items()[ci];
      const std::string where = "curve " + std::to_string(ci);
      if (!c.IsObject()) {
        error = where + ": expected an object";
        return nullptr;
      }
      AnimationCurve curve;
      curve.path = c.GetString("path");
      const std::string property = c.GetString("property");
      // The curve keeps this raw pointer, so the registered property has to outlive the clip.
      curve.property = AnimatedProperty::Find(property);
      if (!curve.property) {
        error = where + ": unknown property \"" + property + "\"";
        return nullptr;
      }
      // Stepped properties ignore "step": false, so an on/off value is never sampled half way.
      curve.step = c.GetBool("step", false) || curve.property->blend == AnimatedBlend::Stepped;
      const JsonValue* keys = c.Get("keys");
      if (!keys || !keys->IsArray() || keys->items().empty()) {
        error = where + ": \"keys\" must be a non-empty list";
        return nullptr;
      }
      const int channels = curve.property->channels;
      for (size_t ki = 0; ki < keys->items().size(); ++ki) {
        const JsonValue& k = keys->items()[ki];
        if (!k.IsArray() || static_cast<int>(k.items().size()) != channels + 1) {
          error = where + ", key " + std::to_string(ki) + ": expected [time, " + std::to_string(channels) +
                  " value" + (channels > 1 ? "s" : "") + "]";
          return nullptr;
        }
        for (const JsonValue& n : k.items())
          if (!n.IsNumber() && !n.IsBool()) {
            error = where + ", key " + std::to_string(ki) + ": expected numbers";
            return nullptr;
          }
        float t = static_cast<float>(k.items()[0].AsNumber());
        // Equal times pass; only a step back is refused, because the binary search in Sample needs
        // sorted times.
        if (!curve.times.empty() && t < curve.times.back()) {
          error = where + ": key times must not go backwards";
          return nullptr;
        }
        curve.times.push_back(t);
        for (int v = 1; v <= channels; ++v) {
          const JsonValue& n = k.items()[v];
          curve.values.push_back(n.IsBool() ? (n.AsBool() ? 1.f : 0.f) : static_cast<float>(n.AsNumber()));
        }
      }
      lastKey = std::max(lastKey, curve.times.back());
      clip->_curves.push_back(std::move(curve));
    }
  }
  clip->_length = static_cast<float>(json.GetNumber("length", lastKey));
  if (clip->_length < 0) {
    error = "\"length\" must not be negative";
    return nullptr;
  }
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  const std::string file = std::string(resourcePath) + ".json";
  std::shared_ptr<const AnimationClip> clip;
  if (auto text = Resources::LoadText(resourcePath, ".json")) {
    std::string error;
    if (auto json = JsonValue::Parse(*text, &error)) {
      clip = FromJson(std::string(resourcePath), *json, error);
      if (!clip) Log::Error("animation clip " + file + ": " + error);
    } else {
      Log::Error("animation clip " + file + ": " + error);
    }
  } else {
    Log::Error("animation clip " + file + ": missing");
  }
  // A failed load is stored as nullptr too, so its error is logged once and later calls return
  // nullptr until ClearCache.
  cache.emplace(std::string(resourcePath), clip);
  return clip;
}

// Clips still held by a controller stay alive through their shared_ptr.
void AnimationClip::ClearCache() { Cache().clear(); }
namespace {
const bool kStateReset = EngineStateRegistry::Add(&AnimationClip::ClearCache);
}  // namespace

}  // namespace tiptoe
