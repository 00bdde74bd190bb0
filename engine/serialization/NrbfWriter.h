#pragma once
// Lays out an NrbfGraph the way .NET's BinaryFormatter does, so the bytes match
// what that runtime writes for the same objects:
// - the root gets id 1; objects met in member or element slots get the next
//   id and are written after the current record, in the order first met
//   (breadth first); structs and enums (value types) are written inline with a
//   fresh negative id from the same counter; the counter also steps on each
//   repeated reference to an object (unless it repeats the reference just
//   before), as the runtime's id generator does;
// - the first object of a class carries the full class record (member names and
//   types); later ones reuse it with ClassWithId;
// - a library record is written just before the first record that needs it,
//   taking its id from the same counter;
// - a string is written inline where first met and referenced afterwards;
// - runs of nulls in arrays are packed (1: ObjectNull, 2..255:
//   ObjectNullMultiple256, more: ObjectNullMultiple).
#include <cstdint>
#include <vector>

#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/Result.h"

namespace tiptoe {

class NrbfWriter {
 public:
  /// Deepest nesting of inline (value-type) records; guards against graphs
  /// whose structs contain themselves.
  static constexpr int kMaxDepth = 64;

  /// The stream for the graph from its root; an error when the graph is
  /// inconsistent (a member value that does not match its declared type, a
  /// wrong member or element count, a root that is not an object).
  static Result<std::vector<uint8_t>> Write(const NrbfGraph& graph);
};

}  // namespace tiptoe
