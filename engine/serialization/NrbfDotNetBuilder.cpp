/*
 * Builds .NET enums, lists and dictionaries as NRBF (.NET binary format) objects, with the
 * internal members the runtime itself would write. Each builder describes a class, adds it to
 * _graph, then adds an object whose values follow the order of the member names. Capacities, hash
 * sizes and version counters are worked out as if the items had been added one by one to an empty
 * collection. _shared lets collections from the same builder refer to one empty array per item
 * type and one comparer per key type.
 */
#include "engine/serialization/NrbfDotNetBuilder.h"

#include <climits>

namespace tiptoe {

namespace {

constexpr const char* kListName = "System.Collections.Generic.List`1";
constexpr const char* kDictionaryName = "System.Collections.Generic.Dictionary`2";
constexpr const char* kPairName = "System.Collections.Generic.KeyValuePair`2";

// The bucket sizes the runtime's hash helpers pick from before computing primes.
constexpr int32_t kPrimes[] = {
    3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197, 239, 293, 353, 431, 521, 631, 761, 919,
    1103, 1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103, 12143, 14591,
    17519, 21023, 25229, 30293, 36353, 43627, 52361, 62851, 75431, 90523, 108631, 130363, 156437,
    187751, 225307, 270371, 324449, 389357, 467237, 560689, 672827, 807403, 968897, 1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

// Trial division by odd numbers; with 64-bit d, d * d cannot overflow for the 32-bit sizes tested
// here.
bool IsPrime(int64_t n) {
  if (n < 2) return false;
  if (n % 2 == 0) return n == 2;
  for (int64_t d = 3; d * d <= n; d += 2)
    if (n % d == 0) return false;
  return true;
}

// The smallest table entry that is at least min: 6 gives 7 and 14 gives 17.
int64_t GetPrime(int64_t min) {
  for (int32_t p : kPrimes)
    if (p >= min) return p;
  // Past the table only odd numbers are tried, and primes one above a multiple of 101 are passed
  // over, as .NET's HashHelpers does. With no hit below INT32_MAX, min comes back unchanged.
  for (int64_t i = min | 1; i < INT32_MAX; i += 2)
    if (IsPrime(i) && (i - 1) % 101 != 0) return i;
  return min;
}

// Narrows the value to the enum's underlying type, so bits that do not fit are lost: 300 as a Byte
// becomes 44. Types not listed are written as Int32.
NrbfValue IntegerOf(NrbfPrimitiveType type, int64_t v) {
  switch (type) {
    case NrbfPrimitiveType::Byte: return NrbfValue::Byte(static_cast<uint8_t>(v));
    case NrbfPrimitiveType::SByte: return NrbfValue::SByte(static_cast<int8_t>(v));
    case NrbfPrimitiveType::Int16: return NrbfValue::Int16(static_cast<int16_t>(v));
    case NrbfPrimitiveType::UInt16: return NrbfValue::UInt16(static_cast<uint16_t>(v));
    case NrbfPrimitiveType::UInt32: return NrbfValue::UInt32(static_cast<uint32_t>(v));
    case NrbfPrimitiveType::Int64: return NrbfValue::Int64(v);
    case NrbfPrimitiveType::UInt64: return NrbfValue::UInt64(static_cast<uint64_t>(v));
    default: return NrbfValue::Int32(static_cast<int32_t>(v));
  }
}

}  // namespace

// Follows List<T> growth by Add: nothing for an empty list, then 4, then doubling, so 5 items give
// 8.
int32_t NrbfDotNetBuilder::ListCapacity(size_t count) {
  if (count == 0) return 0;
  int64_t capacity = 4;
  while (capacity < static_cast<int64_t>(count)) capacity *= 2;
  // Doubling is done in 64 bits, so it can pass INT32_MAX without wrapping before it is capped.
  return static_cast<int32_t>(capacity < INT32_MAX ? capacity : INT32_MAX);
}

int32_t NrbfDotNetBuilder::DictionaryHashSize(size_t count) {
  if (count == 0) return 0;
  // The first Add allocates the smallest prime; an Add that finds the table
  // full grows it to the first prime at least twice the count.
  int64_t size = GetPrime(0);
  while (size < static_cast<int64_t>(count)) size = GetPrime(2 * size);
  return static_cast<int32_t>(size);
}

std::string NrbfDotNetBuilder::ListClassName(const NrbfDotNetType& item) {
  return std::string(kListName) + "[[" + item.QualifiedName() + "]]";
}

// Each type argument has its own brackets inside the outer pair, because a qualified name can
// contain commas itself.
std::string NrbfDotNetBuilder::DictionaryClassName(const NrbfDotNetType& key, const NrbfDotNetType& value) {
  return std::string(kDictionaryName) + "[[" + key.QualifiedName() + "],[" + value.QualifiedName() + "]]";
}

NrbfTypeInfo NrbfDotNetBuilder::ListMemberType(const NrbfDotNetType& item) {
  return NrbfTypeInfo::SystemClass(ListClassName(item));
}

NrbfTypeInfo NrbfDotNetBuilder::DictionaryMemberType(const NrbfDotNetType& key, const NrbfDotNetType& value) {
  return NrbfTypeInfo::SystemClass(DictionaryClassName(key, value));
}

// A decimal has to be added to the graph, so this cannot be a plain static value like the other
// zeros.
NrbfValue NrbfDotNetBuilder::Zero(NrbfPrimitiveType type) {
  if (type == NrbfPrimitiveType::Decimal) return _graph.AddDecimal("0");
  return NrbfValue::Zero(type);
}

// An enum is an object with the single member value__ in its underlying type. The library name is
// filled in only for types outside the system library.
NrbfValue NrbfDotNetBuilder::Enum(const NrbfDotNetType& type, int64_t value) {
  NrbfClassInfo info;
  info.name = type.name;
  info.isSystemClass = type.isSystem;
  if (!type.isSystem) info.libraryName = type.library;
  info.memberNames = {"value__"};
  info.memberTypes = {NrbfTypeInfo::Primitive(type.primitive)};
  uint32_t cls = _graph.AddClass(std::move(info));
  return _graph.AddObject(cls, {IntegerOf(type.primitive, value)}, true);
}

// Writes the backing array at its full capacity, not just the used part, then the list object that
// points to it.
NrbfValue NrbfDotNetBuilder::List(const NrbfDotNetType& item, const std::vector<NrbfValue>& items) {
  NrbfClassInfo info;
  info.name = ListClassName(item);
  info.isSystemClass = true;
  info.memberNames = {"_items", "_size", "_version"};
  info.memberTypes = {item.ArrayMemberType(), NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32),
                      NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32)};
  uint32_t cls = _graph.AddClass(std::move(info));

  int32_t capacity = ListCapacity(items.size());
  NrbfValue array;
  std::string emptyKey;
  // Empty lists of one item type share a single array, as List<T> does in .NET. The "empty "
  // prefix keeps these keys apart from the comparer names in the same map.
  if (capacity == 0) {
    emptyKey = "empty " + item.QualifiedName();
    auto it = _shared.find(emptyKey);
    if (it != _shared.end()) array = it->second;
  }
  // Still null for a list with items, and for the first empty list of its type.
  if (array.IsNull()) {
    std::vector<NrbfValue> elements = items;
    elements.reserve(static_cast<size_t>(capacity));
    NrbfArrayInfo a;
    a.lengths = {capacity};
    switch (item.kind) {
      case NrbfDotNetType::Kind::Primitive:
        while (elements.size() < static_cast<size_t>(capacity)) elements.push_back(Zero(item.primitive));
        array = _graph.AddPrimitiveArray(item.primitive, std::move(elements));
        break;
      case NrbfDotNetType::Kind::String:
      case NrbfDotNetType::Kind::Object:
        // resize fills the spare slots with default NrbfValues, which are null references.
        elements.resize(static_cast<size_t>(capacity));
        a.shape = item.kind == NrbfDotNetType::Kind::String ? NrbfArrayShape::SingleString : NrbfArrayShape::SingleObject;
        a.elementType = item.MemberType();
        array = _graph.AddArray(std::move(a), std::move(elements));
        break;
      case NrbfDotNetType::Kind::Class:
        while (elements.size() < static_cast<size_t>(capacity))
          elements.push_back(item.isEnum ? Enum(item, 0) : NrbfValue());
        a.shape = NrbfArrayShape::Binary;
        a.binaryArrayType = NrbfBinaryArrayType::Single;
        a.elementType = item.MemberType();
        array = _graph.AddArray(std::move(a), std::move(elements));
        break;
    }
    if (capacity == 0) _shared.emplace(emptyKey, array);
  }
  auto count = static_cast<int32_t>(items.size());
  // _version equals the count because each Add raises it by one.
  return _graph.AddObject(cls, {array, NrbfValue::Int32(count), NrbfValue::Int32(count)});
}

NrbfValue NrbfDotNetBuilder::Dictionary(const NrbfDotNetType& key, const NrbfDotNetType& value,
                                        const std::vector<std::pair<NrbfValue, NrbfValue>>& pairs) {
  // The default comparer the runtime picks for the key type; one object per type.
  std::string comparerName;
  // Only enums based on Int32 get the enum comparer here; those with another underlying type use
  // the object comparer.
  if (key.isEnum)
    comparerName = key.primitive == NrbfPrimitiveType::Int32 ? "System.Collections.Generic.EnumEqualityComparer`1"
                                                             : "System.Collections.Generic.ObjectEqualityComparer`1";
  else if (key.kind == NrbfDotNetType::Kind::Primitive || key.kind == NrbfDotNetType::Kind::String)
    comparerName = "System.Collections.Generic.GenericEqualityComparer`1";
  else
    comparerName = "System.Collections.Generic.ObjectEqualityComparer`1";
  comparerName += "[[" + key.QualifiedName() + "]]";
  NrbfValue comparer;
  // The comparer depends on the key type alone, so dictionaries with different value types can
  // share it.
  auto it = _shared.find(comparerName);
  if (it != _shared.end()) {
    comparer = it->second;
  } else {
    NrbfClassInfo info;
    info.name = comparerName;
    info.isSystemClass = true;
    // The comparer has no members; its class name says everything.
    comparer = _graph.AddObject(_graph.AddClass(std::move(info)), {});
    _shared.emplace(comparerName, comparer);
  }

  const NrbfTypeInfo int32 = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32);
  std::string pairName =
      std::string(kPairName) + "[[" + key.QualifiedName() + "],[" + value.QualifiedName() + "]]";
  NrbfClassInfo info;
  info.name = DictionaryClassName(key, value);
  info.isSystemClass = true;
  // An empty dictionary stops at these three members with HashSize 0, so the member list of one
  // dictionary type differs between empty and filled.
  info.memberNames = {"Version", "Comparer", "HashSize"};
  info.memberTypes = {int32, NrbfTypeInfo::SystemClass(comparerName), int32};
  auto count = static_cast<int32_t>(pairs.size());
  std::vector<NrbfValue> values = {NrbfValue::Int32(count), comparer,
                                   NrbfValue::Int32(DictionaryHashSize(pairs.size()))};
  if (!pairs.empty()) {
    // Only a dictionary whose buckets were ever allocated writes its pairs.
    info.memberNames.push_back("KeyValuePairs");
    info.memberTypes.push_back(NrbfTypeInfo::SystemClass(pairName + "[]"));
    NrbfClassInfo pairInfo;
    pairInfo.name = pairName;
    pairInfo.isSystemClass = true;
    pairInfo.memberNames = {"key", "value"};
    pairInfo.memberTypes = {key.MemberType(), value.MemberType()};
    uint32_t pairClass = _graph.AddClass(std::move(pairInfo));
    std::vector<NrbfValue> elements;
    elements.reserve(pairs.size());
    // Pairs keep the caller's order, and keys are not checked for duplicates.
    for (const auto& [k, v] : pairs) elements.push_back(_graph.AddObject(pairClass, {k, v}, true));
    NrbfArrayInfo a;
    a.shape = NrbfArrayShape::Binary;
    a.binaryArrayType = NrbfBinaryArrayType::Single;
    // Exactly count long, unlike a list's array, which includes spare capacity.
    a.lengths = {count};
    a.elementType = NrbfTypeInfo::SystemClass(pairName);
    values.push_back(_graph.AddArray(std::move(a), std::move(elements)));
  }
  // The class may be added only now, after KeyValuePairs has joined info, which is moved away
  // here.
  uint32_t cls = _graph.AddClass(std::move(info));
  return _graph.AddObject(cls, std::move(values));
}

}  // namespace tiptoe
