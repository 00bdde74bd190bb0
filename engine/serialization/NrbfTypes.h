#pragma once
// The enumerations of the .NET binary object-graph format (MS-NRBF) and the
// type descriptor used by member lists and arrays. Numeric values are the
// bytes on the wire.
#include <cstdint>
#include <string>

namespace tiptoe {

enum class NrbfRecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class NrbfBinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

/// `None` is ours (a value that is not a primitive); 1..18 are the format's.
enum class NrbfPrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class NrbfBinaryArrayType : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

/// True for the primitive types a value can have on the wire (1..16 but 4).
/// Null and String only name types in a few records and are never values.
inline bool NrbfIsValuePrimitive(NrbfPrimitiveType t) {
  auto v = static_cast<uint8_t>(t);
  return v >= 1 && v <= 16 && v != 4;
}

/// Fixed wire size of a primitive value in bytes; 0 for the variable-length
/// ones (Char is 1..4 UTF-8 bytes, Decimal a length-prefixed string).
inline int NrbfPrimitiveSize(NrbfPrimitiveType t) {
  switch (t) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte: return 1;
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16: return 2;
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Single: return 4;
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::UInt64:
    case NrbfPrimitiveType::Double:
    case NrbfPrimitiveType::TimeSpan:
    case NrbfPrimitiveType::DateTime: return 8;
    default: return 0;
  }
}

/// "Int32", "Boolean", ... as .NET names them (without "System.").
const char* NrbfPrimitiveName(NrbfPrimitiveType t);

/// The declared type of a class member or of array elements.
struct NrbfTypeInfo {
  NrbfBinaryType binaryType = NrbfBinaryType::Object;
  /// For Primitive and PrimitiveArray.
  NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;
  /// For SystemClass and Class: the full type name ("SItemData", "System.DayOfWeek").
  std::string className;
  /// For Class: the name of the library (assembly) record that holds the type.
  std::string libraryName;

  /// Descriptors of each binary type; class names are full .NET type names.
  static NrbfTypeInfo Primitive(NrbfPrimitiveType t) { return {NrbfBinaryType::Primitive, t, {}, {}}; }
  static NrbfTypeInfo String() { return {NrbfBinaryType::String, NrbfPrimitiveType::None, {}, {}}; }
  static NrbfTypeInfo Object() { return {NrbfBinaryType::Object, NrbfPrimitiveType::None, {}, {}}; }
  static NrbfTypeInfo SystemClass(std::string name) {
    return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::None, std::move(name), {}};
  }
  static NrbfTypeInfo Class(std::string name, std::string library) {
    return {NrbfBinaryType::Class, NrbfPrimitiveType::None, std::move(name), std::move(library)};
  }
  static NrbfTypeInfo PrimitiveArray(NrbfPrimitiveType t) { return {NrbfBinaryType::PrimitiveArray, t, {}, {}}; }
  static NrbfTypeInfo StringArray() { return {NrbfBinaryType::StringArray, NrbfPrimitiveType::None, {}, {}}; }
  static NrbfTypeInfo ObjectArray() { return {NrbfBinaryType::ObjectArray, NrbfPrimitiveType::None, {}, {}}; }

  friend bool operator==(const NrbfTypeInfo&, const NrbfTypeInfo&) = default;
};

}  // namespace tiptoe
