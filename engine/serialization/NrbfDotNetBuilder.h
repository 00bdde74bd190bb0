#pragma once
// Builds .NET's standard containers and enums into an NrbfGraph the way the
// runtime's own serialization shapes them, so a stream we write reads in .NET
// and matches its bytes:
// - List<T>: fields _items, _size, _version; _items is an array of the list's
//   capacity (grown 0, 4, 8, 16, ... as by one Add per item, the unused tail
//   zero, null or the enum's zero) and _version counts the Adds. Empty lists of
//   one item type share one empty array, as in .NET.
// - Dictionary<K,V>: Version, Comparer (the default comparer object, shared by
//   all dictionaries of one key type), HashSize (the bucket count, a prime) and,
//   once filled, KeyValuePairs: an array of inline KeyValuePair structs {key, value}.
// - enums: an inline struct record with the single member value__.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfDotNetType.h"
#include "engine/serialization/NrbfGraph.h"

namespace tiptoe {

class NrbfDotNetBuilder {
 public:
  /// The graph must outlive the builder.
  explicit NrbfDotNetBuilder(NrbfGraph& graph) : _graph(graph) {}

  /// The graph the builder adds to.
  NrbfGraph& graph() { return _graph; }

  /// A List<item> holding `items` (values of the item type: primitives,
  /// strings, references, or inline enum values from Enum()).
  NrbfValue List(const NrbfDotNetType& item, const std::vector<NrbfValue>& items);
  /// A Dictionary<key, value> holding `pairs` in their order (.NET's order when
  /// the entries were added one by one and none removed).
  NrbfValue Dictionary(const NrbfDotNetType& key, const NrbfDotNetType& value,
                       const std::vector<std::pair<NrbfValue, NrbfValue>>& pairs);
  /// An inline value of an enum type.
  NrbfValue Enum(const NrbfDotNetType& type, int64_t value);

  /// Declared type of a member holding a List<item>.
  static NrbfTypeInfo ListMemberType(const NrbfDotNetType& item);
  /// Declared type of a member holding a Dictionary<key, value>.
  static NrbfTypeInfo DictionaryMemberType(const NrbfDotNetType& key, const NrbfDotNetType& value);
  /// The full .NET class names of List<item> and Dictionary<key, value>, generic arguments included.
  static std::string ListClassName(const NrbfDotNetType& item);
  static std::string DictionaryClassName(const NrbfDotNetType& key, const NrbfDotNetType& value);

  /// Capacity of a List after `count` Adds to an empty one.
  static int32_t ListCapacity(size_t count);
  /// Bucket count of a Dictionary after `count` Adds to an empty one; 0 when never filled.
  static int32_t DictionaryHashSize(size_t count);

 private:
  /// Zero of a primitive type as a value (Decimal needs the graph).
  NrbfValue Zero(NrbfPrimitiveType type);

  NrbfGraph& _graph;
  std::unordered_map<std::string, NrbfValue> _shared;
};

}  // namespace tiptoe
