#pragma once
// Reads .NET's standard containers and enums back out of an NrbfGraph (the
// shapes NrbfDotNetBuilder writes, and those of any .NET Framework or Mono
// stream). Content from a file: each function checks what it relies on and
// says what is wrong instead of assuming.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/Result.h"

namespace tiptoe {

class NrbfDotNetReader {
 public:
  /// "System.Collections.Generic.List`1" for "System.Collections.Generic.List`1[[A, asm]]";
  /// the whole name when it has no generic arguments.
  static std::string_view GenericDefinition(std::string_view className);
  /// Type names of the generic arguments without their assemblies ("A" above);
  /// empty when there are none or the brackets do not balance.
  static std::vector<std::string> GenericArguments(std::string_view className);

  /// The items of a List`1 (the first _size elements of _items).
  static Result<std::vector<NrbfValue>> ReadList(const NrbfGraph& graph, const NrbfValue& list);
  /// The (key, value) pairs of a Dictionary`2 in stream order.
  static Result<std::vector<std::pair<NrbfValue, NrbfValue>>> ReadDictionary(const NrbfGraph& graph,
                                                                             const NrbfValue& dictionary);
  /// The number of an enum value (a record whose single member is value__).
  static Result<int64_t> ReadEnum(const NrbfGraph& graph, const NrbfValue& value);
};

}  // namespace tiptoe
