#pragma once
// Keyframed curves over time, loaded by resource path ("Anim/Clips/Coin_Spin"
// reads resources/Anim/Clips/Coin_Spin.json) or written inline in a controller:
//   { "length": 1.0,           seconds (default: the last key's time)
//     "loop": true,            (default false: holds the last pose)
//     "curves": [
//       { "path": "Show",              child path from the animator's object ("" itself)
//         "property": "position",      see AnimatedProperty.h
//         "step": false,               true: jump from key to key
//         "keys": [ [0, 0, 0, 0], [0.5, 0, 0.4, 0], [1, 0, 0, 0] ] } ] }   [time, values...]
// Values between keys are linear; before the first and after the last key
// they hold.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/JsonValue.h"

namespace tiptoe {

struct AnimatedPropertyInfo;

struct AnimationCurve {
  std::string path;
  const AnimatedPropertyInfo* property = nullptr;
  bool step = false;
  std::vector<float> times;   ///< ascending
  std::vector<float> values;  ///< property->channels per key
  /// Writes the value at `time` (channels floats).
  void Sample(float time, float* out) const;
};

class AnimationClip {
 public:
  /// The clip at a resource path, loaded once; nullptr with an error line
  /// naming the file and the fault when missing or malformed.
  static std::shared_ptr<const AnimationClip> Load(std::string_view resourcePath);
  /// A clip from parsed JSON; `name` names it in messages. nullptr (with
  /// `error` set) when malformed.
  static std::shared_ptr<AnimationClip> FromJson(std::string name, const JsonValue& json, std::string& error);
  /// Forgets every loaded clip (the next Load reads the file again).
  static void ClearCache();

  /// The resource path, or the name given to FromJson.
  const std::string& name() const { return _name; }
  /// Seconds of one pass.
  float length() const { return _length; }
  /// Whether the clip wraps; otherwise it holds its last pose.
  bool loop() const { return _loop; }
  /// One curve per animated property of one object.
  const std::vector<AnimationCurve>& curves() const { return _curves; }
  /// Clip time for a time since the state started: wrapped when looping, held at the end otherwise.
  float ClipTime(float stateTime) const;

 private:
  std::string _name;
  float _length = 0;
  bool _loop = false;
  std::vector<AnimationCurve> _curves;
};

}  // namespace tiptoe
