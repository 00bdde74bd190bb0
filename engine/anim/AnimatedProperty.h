#pragma once
// What an animation curve can drive, by the "property" name a clip writes.
// Built in:
//   "position"  3 values: local position
//   "rotation"  3 values: local Euler angles in degrees (blended as rotations)
//   "scale"     3 values: local scale
//   "active"    1 value: the object is active while it is 0.5 or more (stepped)
//   "color"     4 values: "_Color" of the object's first renderer, in that
//               renderer's own material copy
// Other layers add their own (the UI registers its image colour, anchored
// position and so on) before any clip that uses them is loaded.
#include <functional>
#include <string>
#include <string_view>

namespace tiptoe {

class GameObject;

enum class AnimatedBlend {
  Linear,    ///< values mix linearly
  Stepped,   ///< no mixing: the stronger side wins
  Rotation,  ///< Euler degrees, mixed as quaternions
};

struct AnimatedPropertyInfo {
  std::string name;
  int channels = 1;
  AnimatedBlend blend = AnimatedBlend::Linear;
  /// Writes `values` (channels floats) to the target object.
  std::function<void(GameObject& target, const float* values)> apply;
};

class AnimatedProperty {
 public:
  /// nullptr for a name nobody registered.
  static const AnimatedPropertyInfo* Find(std::string_view name);
  /// Adds or replaces a property.
  static void Register(AnimatedPropertyInfo info);
};

}  // namespace tiptoe
