#pragma once
// Which layers collide with which. Read from the "ignoreCollisions" list of the
// content file "Settings/Layers" (the same file names the layers): each entry
// is a pair of layer names (or numbers) that pass through each other. Pairs
// that are not listed collide; the matrix is symmetric. It filters contacts
// and trigger reports alike; ray casts use their own layer masks.
#include <array>
#include <cassert>
#include <string>
#include <string_view>

namespace tiptoe {

class JsonValue;

class LayerCollisionMatrix {
 public:
  static constexpr int kLayers = 32;

  /// Every layer collides with every layer.
  LayerCollisionMatrix();

  /// True when layers `a` and `b` touch and report.
  bool Collide(int a, int b) const {
    assert(a >= 0 && a < kLayers && b >= 0 && b < kLayers && "layers are 0..31");
    return (_masks[a & 31] >> (b & 31)) & 1u;
  }
  /// Layers that `layer` collides with, as a bit mask.
  unsigned Mask(int layer) const {
    assert(layer >= 0 && layer < kLayers && "layers are 0..31");
    return _masks[layer & 31];
  }
  /// Makes layers `a` and `b` pass through each other (or collide again); layers outside 0..31 are ignored.
  void SetIgnore(int a, int b, bool ignore);

  /// Loads "Settings/Layers"; on a missing or malformed file logs an error
  /// and keeps every pair colliding. Entries naming unknown layers are logged
  /// and skipped. True when the file was read without a fault.
  bool Load();
  /// Reads the "ignoreCollisions" member of a parsed settings file; `source`
  /// names the file in error lines.
  bool Load(const JsonValue& settings, std::string_view source);

 private:
  std::array<unsigned, kLayers> _masks;
};

}  // namespace tiptoe
