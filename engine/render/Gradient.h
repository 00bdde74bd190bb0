#pragma once
// Colour over a 0..1 parameter (a trail's length, a particle's life): keys of
// colour and alpha at times, linear between them, clamped outside. Content
// writes it as a list of keys, alpha inside each colour:
//   [ {"time": 0, "color": "#FFD84AFF"}, {"time": 1, "color": [1, 0.5, 0, 0]} ]
// or as two colours ["#FFFFFF", "#FFFFFF00"] spread evenly over 0..1.
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

struct GradientKey {
  float time = 0;
  Color color;
};

class Gradient {
 public:
  Gradient() = default;
  /// From `a` at 0 to `b` at 1.
  Gradient(const Color& a, const Color& b) : _keys{{0, a}, {1, b}} {}

  /// White for a gradient without keys.
  Color Evaluate(float t) const;
  /// Keys sorted by time on the way in.
  void SetKeys(std::vector<GradientKey> keys);
  const std::vector<GradientKey>& keys() const { return _keys; }

 private:
  std::vector<GradientKey> _keys;
};

template <>
struct FieldReader<Gradient> {
  /// A colour, or a list of colour keys with their times (see Gradient).
  static bool Read(const JsonValue& v, FieldContext& ctx, Gradient& out, std::string& error);
};

}  // namespace tiptoe
