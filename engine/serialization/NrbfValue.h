#pragma once
// One slot of an object graph: a member value or an array element. It is a
// null, a primitive (held by value), or a reference to an object of the graph
// that owns it (by index). Kept to 16 bytes: arrays of a stream can be large.
#include <cstdint>
#include <cstring>

#include "engine/serialization/NrbfTypes.h"

namespace tiptoe {

class NrbfValue {
 public:
  enum class Kind : uint8_t { Null, Primitive, Object };

  /// A null.
  NrbfValue() = default;
  /// A reference to the graph's object at `objectIndex`.
  static NrbfValue Object(uint32_t objectIndex) {
    NrbfValue v;
    v._kind = Kind::Object;
    v._index = objectIndex;
    return v;
  }
  /// Primitives of each .NET type, held by value.
  static NrbfValue Boolean(bool b) { return Make(NrbfPrimitiveType::Boolean, b ? 1 : 0); }
  static NrbfValue Byte(uint8_t x) { return Make(NrbfPrimitiveType::Byte, x); }
  static NrbfValue SByte(int8_t x) { return Make(NrbfPrimitiveType::SByte, static_cast<uint64_t>(int64_t{x})); }
  static NrbfValue Int16(int16_t x) { return Make(NrbfPrimitiveType::Int16, static_cast<uint64_t>(int64_t{x})); }
  static NrbfValue UInt16(uint16_t x) { return Make(NrbfPrimitiveType::UInt16, x); }
  static NrbfValue Int32(int32_t x) { return Make(NrbfPrimitiveType::Int32, static_cast<uint64_t>(int64_t{x})); }
  static NrbfValue UInt32(uint32_t x) { return Make(NrbfPrimitiveType::UInt32, x); }
  static NrbfValue Int64(int64_t x) { return Make(NrbfPrimitiveType::Int64, static_cast<uint64_t>(x)); }
  static NrbfValue UInt64(uint64_t x) { return Make(NrbfPrimitiveType::UInt64, x); }
  static NrbfValue Single(float x) {
    uint32_t bits;
    std::memcpy(&bits, &x, 4);
    return Make(NrbfPrimitiveType::Single, bits);
  }
  static NrbfValue Double(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, 8);
    return Make(NrbfPrimitiveType::Double, bits);
  }
  /// A UTF-16 or wider character as a Unicode code point.
  static NrbfValue Char(char32_t c) { return Make(NrbfPrimitiveType::Char, c); }
  /// Signed 100-nanosecond ticks.
  static NrbfValue TimeSpan(int64_t ticks) { return Make(NrbfPrimitiveType::TimeSpan, static_cast<uint64_t>(ticks)); }
  /// The raw 64 bits: ticks in the low 62, the kind (0 unspecified, 1 UTC, 2 local) in the top 2.
  static NrbfValue DateTime(uint64_t raw) { return Make(NrbfPrimitiveType::DateTime, raw); }
  /// A decimal, whose text lives in the graph (NrbfGraph::AddDecimal makes these).
  static NrbfValue Decimal(uint32_t textIndex) {
    NrbfValue v = Make(NrbfPrimitiveType::Decimal, 0);
    v._index = textIndex;
    return v;
  }
  /// The zero of a primitive type (0, false, 0.0, '\0'); Decimal zero needs a graph and is not made here.
  static NrbfValue Zero(NrbfPrimitiveType t) { return Make(t, 0); }

  /// Null, primitive or object reference.
  Kind kind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsPrimitive() const { return _kind == Kind::Primitive; }
  bool IsObject() const { return _kind == Kind::Object; }
  /// The primitive's type; None unless IsPrimitive().
  NrbfPrimitiveType primitiveType() const { return _type; }
  bool Is(NrbfPrimitiveType t) const { return _kind == Kind::Primitive && _type == t; }

  /// Index into the graph's objects (object values) or decimals (Decimal values).
  uint32_t objectIndex() const { return _index; }
  uint32_t decimalIndex() const { return _index; }
  /// The payload: integers sign- or zero-extended, floats as their IEEE bits,
  /// Char as its code point, DateTime and TimeSpan raw.
  uint64_t bits() const { return _bits; }

  /// The payload read as that type; no check of primitiveType.
  bool AsBool() const { return _bits != 0; }
  int64_t AsInt64() const { return static_cast<int64_t>(_bits); }
  int32_t AsInt32() const { return static_cast<int32_t>(_bits); }
  uint64_t AsUInt64() const { return _bits; }
  float AsSingle() const {
    uint32_t bits = static_cast<uint32_t>(_bits);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  double AsDouble() const {
    double d;
    std::memcpy(&d, &_bits, 8);
    return d;
  }
  char32_t AsChar() const { return static_cast<char32_t>(_bits); }

  /// Integral primitives (Byte through UInt64, not Boolean or Char) as int64;
  /// false for anything else or a UInt64 above the int64 range.
  bool GetInteger(int64_t& out) const;

  friend bool operator==(const NrbfValue&, const NrbfValue&) = default;

 private:
  static NrbfValue Make(NrbfPrimitiveType t, uint64_t bits) {
    NrbfValue v;
    v._kind = Kind::Primitive;
    v._type = t;
    v._bits = bits;
    return v;
  }

  Kind _kind = Kind::Null;
  NrbfPrimitiveType _type = NrbfPrimitiveType::None;
  uint32_t _index = 0;
  uint64_t _bits = 0;
};

}  // namespace tiptoe
