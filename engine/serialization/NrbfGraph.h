#pragma once
// An object graph as the .NET binary format stores it: class objects with
// their class name, library and named members, strings, and arrays, linked by
// references. The graph owns every object; values refer to them by index, so
// shared and cyclic references need no ownership tricks. The reader builds one
// from a stream, the writer lays one out, and game code maps its own records
// onto one.
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serialization/NrbfTypes.h"
#include "engine/serialization/NrbfValue.h"

namespace tiptoe {

/// A class as a class record describes it. Many objects share one.
struct NrbfClassInfo {
  /// Full type name, generic arguments included ("SItemData", "System.Collections.Generic.List`1[[...]]").
  std::string name;
  /// The library (assembly) record's name; empty for system classes.
  std::string libraryName;
  /// Written as a System... record (types of the core library, without a library id).
  bool isSystemClass = false;
  /// False for the rare record forms without member types: every member is then a record.
  bool hasMemberTypes = true;
  std::vector<std::string> memberNames;
  /// One per member name.
  std::vector<NrbfTypeInfo> memberTypes;

  /// Position of the member called `member`; -1 when there is none.
  int MemberIndex(std::string_view member) const;
  friend bool operator==(const NrbfClassInfo&, const NrbfClassInfo&) = default;
};

/// Which array record an array is written as.
enum class NrbfArrayShape : uint8_t {
  SinglePrimitive,  // one dimension of one primitive type, raw values
  SingleObject,     // object[]
  SingleString,     // string[]
  Binary,           // anything else: class or struct items, several dimensions, lower bounds
};

struct NrbfArrayInfo {
  NrbfArrayShape shape = NrbfArrayShape::SingleObject;
  /// For Binary arrays.
  NrbfBinaryArrayType binaryArrayType = NrbfBinaryArrayType::Single;
  /// Length of each dimension (one entry for the Single shapes).
  std::vector<int32_t> lengths;
  /// Lower bound of each dimension, for the three Offset array types only.
  std::vector<int32_t> lowerBounds;
  /// Item type: Primitive for SinglePrimitive, Object/String for the other
  /// Single shapes, any type for Binary arrays.
  NrbfTypeInfo elementType;
  friend bool operator==(const NrbfArrayInfo&, const NrbfArrayInfo&) = default;
};

struct NrbfObject {
  enum class Kind : uint8_t { String, Class, Array };
  Kind kind = Kind::Class;
  /// A struct or enum: written inline in each slot that holds it, with a
  /// fresh negative id, instead of being referenced. Only class objects.
  bool isValueType = false;
  /// Index into the graph's strings (String), classes (Class) or arrays (Array).
  uint32_t info = 0;
  /// Member values in class member order (Class) or elements in row-major order (Array).
  std::vector<NrbfValue> values;
};

class NrbfGraph {
 public:
  /// Adds a class, or returns the index of an equal one added before: objects
  /// of one type must share one class for the writer to reuse its metadata.
  uint32_t AddClass(NrbfClassInfo info);
  /// Adds a class even when an equal one exists (the reader keeps a stream's records as they are).
  uint32_t AppendClass(NrbfClassInfo info);

  /// A string object holding `text` (UTF-8).
  NrbfValue AddString(std::string text);
  /// A class object; `values` must hold one value per member of the class.
  NrbfValue AddObject(uint32_t classIndex, std::vector<NrbfValue> values, bool isValueType = false);
  /// An array object; `elements` in row-major order, as many as the lengths in `info` multiply to.
  NrbfValue AddArray(NrbfArrayInfo info, std::vector<NrbfValue> elements);
  /// A one-dimensional primitive array (int[], float[], ...).
  NrbfValue AddPrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfValue> elements);
  /// A decimal primitive with the given text ("4310865659943.575646355933126").
  NrbfValue AddDecimal(std::string text);

  /// The value the stream's header names as its root.
  void SetRoot(NrbfValue root) { _root = root; }
  const NrbfValue& root() const { return _root; }

  /// Every object and class, in the order added.
  const std::vector<NrbfObject>& objects() const { return _objects; }
  const std::vector<NrbfClassInfo>& classes() const { return _classes; }
  /// Records by index; the index must be in range (ObjectOf and the other
  /// lookups below check it for values read from a stream).
  const NrbfObject& object(uint32_t index) const {
    assert(index < _objects.size());
    return _objects[index];
  }
  const NrbfClassInfo& classInfo(uint32_t index) const {
    assert(index < _classes.size());
    return _classes[index];
  }
  const NrbfArrayInfo& arrayInfo(uint32_t index) const {
    assert(index < _arrays.size());
    return _arrays[index];
  }
  const std::string& string(uint32_t index) const {
    assert(index < _strings.size());
    return _strings[index];
  }
  /// The text of a Decimal value made by AddDecimal.
  const std::string& decimalText(const NrbfValue& v) const {
    assert(v.Is(NrbfPrimitiveType::Decimal) && v.decimalIndex() < _decimals.size());
    return _decimals[v.decimalIndex()];
  }

  /// The object a value refers to; nullptr for nulls, primitives and bad indices.
  const NrbfObject* ObjectOf(const NrbfValue& v) const;
  /// The class of a value that refers to a class object; nullptr otherwise.
  const NrbfClassInfo* ClassOf(const NrbfValue& v) const;
  /// The text of a value that refers to a string object; nullptr otherwise.
  const std::string* StringOf(const NrbfValue& v) const;
  /// The array description of a value that refers to an array; nullptr otherwise.
  const NrbfArrayInfo* ArrayOf(const NrbfValue& v) const;
  /// Member `member` of the class object `v` refers to; nullptr when `v` is
  /// not a class object or its class has no such member.
  const NrbfValue* Member(const NrbfValue& v, std::string_view member) const;

  /// Sizes of the tables the indexed lookups read.
  size_t decimalCount() const { return _decimals.size(); }
  size_t stringCount() const { return _strings.size(); }
  size_t arrayCount() const { return _arrays.size(); }

 private:
  friend class NrbfReader;
  std::vector<NrbfClassInfo> _classes;
  std::vector<NrbfObject> _objects;
  std::vector<std::string> _strings;
  std::vector<NrbfArrayInfo> _arrays;
  std::vector<std::string> _decimals;
  std::unordered_map<std::string, std::vector<uint32_t>> _classesByName;
  NrbfValue _root;
};

}  // namespace tiptoe
