/*
 * Parses an NRBF byte stream into an NrbfGraph. Run checks the header and then reads records until
 * MessageEnd; class and array records recurse through ReadSlot for their members and elements,
 * which may be further records, references or nulls. Object ids map to graph indices through
 * _objectById: Refer reserves an object for an id not yet seen and Define claims it when its
 * record arrives, so forward and cyclic references work. Methods return false on failure, and the
 * first message is kept in _error. Declared sizes are checked against the bytes left or the limits
 * before memory is committed to them.
 */
#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tiptoe {

namespace {

constexpr int kMaxArrayRank = 32;  // the runtime's own limit

// The range test relies on the class record types having consecutive numbers in NrbfRecordType.
bool IsClassRecord(uint8_t t) {
  return t >= static_cast<uint8_t>(NrbfRecordType::ClassWithId) &&
         t <= static_cast<uint8_t>(NrbfRecordType::ClassWithMembersAndTypes);
}

bool IsArrayRecord(uint8_t t) {
  return t == static_cast<uint8_t>(NrbfRecordType::BinaryArray) ||
         (t >= static_cast<uint8_t>(NrbfRecordType::ArraySinglePrimitive) &&
          t <= static_cast<uint8_t>(NrbfRecordType::ArraySingleString));
}

bool IsObjectRecord(uint8_t t) {
  return IsClassRecord(t) || IsArrayRecord(t) || t == static_cast<uint8_t>(NrbfRecordType::BinaryObjectString);
}

// The text .NET writes for a decimal: an optional minus, digits, an optional fraction.
bool IsDecimalText(const std::string& s) {
  // "-12.50" and "7" pass; "", "5.", ".5", "+1" and "1e5" do not, because digits are needed on
  // both sides of a point and nothing may follow.
  size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    size_t fraction = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++fraction;
    if (fraction == 0) return false;
  }
  return digits > 0 && i == s.size();
}

}  // namespace

// Ids close to zero are looked up in two vectors, one for each sign, and the others in a map. The
// vectors store value + 1, so that 0 can mean an unused slot.
bool NrbfReader::IdTable::Find(int32_t id, uint32_t& value) const {
  if (id > -kNear && id < kNear) {
    const auto& near = id >= 0 ? _positive : _negative;
    size_t i = static_cast<size_t>(id >= 0 ? id : -id);
    if (i >= near.size() || !near[i]) return false;
    value = near[i] - 1;
    return true;
  }
  auto it = _far.find(id);
  if (it == _far.end()) return false;
  value = it->second;
  return true;
}

void NrbfReader::IdTable::Set(int32_t id, uint32_t value) {
  if (id > -kNear && id < kNear) {
    auto& near = id >= 0 ? _positive : _negative;
    size_t i = static_cast<size_t>(id >= 0 ? id : -id);
    // Doubling keeps rising ids cheap: with 10 slots, id 10 grows the vector to 20, while id 50
    // grows it to 51. New slots are 0 and so unused.
    if (i >= near.size()) near.resize(std::max<size_t>(i + 1, near.size() * 2), 0);
    near[i] = value + 1;
    return;
  }
  _far[id] = value;
}

Result<NrbfGraph> NrbfReader::Read(std::span<const uint8_t> bytes, const NrbfReadLimits& limits) {
  NrbfReader reader(bytes, limits);
  // A failed run hands out only the message; the half-built graph is dropped with the reader.
  if (!reader.Run()) return Result<NrbfGraph>::Fail(std::move(reader._error));
  return Result<NrbfGraph>::Ok(std::move(reader._graph));
}

NrbfReader::NrbfReader(std::span<const uint8_t> bytes, const NrbfReadLimits& limits)
    : _bytes(bytes), _limits(limits) {}

bool NrbfReader::Fail(const std::string& what) { return FailAt(_pos, what); }

bool NrbfReader::FailAt(size_t offset, const std::string& what) {
  // The first failure wins, so a later one cannot replace the message nearest the cause. Returning
  // false lets callers write "return Fail(...)".
  if (_error.empty()) _error = "NRBF: " + what + " at byte " + std::to_string(offset);
  return false;
}

bool NrbfReader::Need(size_t count, const char* what) {
  // Comparing with what is left, instead of adding count to _pos, cannot overflow for a huge
  // count.
  if (count <= Remaining()) return true;
  return Fail(std::string("stream ends inside ") + what + " (" + std::to_string(count) + " bytes needed, " +
              std::to_string(Remaining()) + " left)");
}

bool NrbfReader::ReadU8(uint8_t& out, const char* what) {
  if (!Need(1, what)) return false;
  out = _bytes[_pos++];
  return true;
}

bool NrbfReader::ReadI32(int32_t& out, const char* what) {
  if (!Need(4, what)) return false;
  // The bytes are little-endian whatever the host: 01 02 00 00 gives 1 + 2 * 256 = 513.
  uint32_t u = static_cast<uint32_t>(_bytes[_pos]) | static_cast<uint32_t>(_bytes[_pos + 1]) << 8 |
               static_cast<uint32_t>(_bytes[_pos + 2]) << 16 | static_cast<uint32_t>(_bytes[_pos + 3]) << 24;
  out = static_cast<int32_t>(u);
  _pos += 4;
  return true;
}

// Reads a non-negative count and refuses one whose items could not fit in the remaining bytes at
// minBytesEach apiece. This keeps a short stream from causing a huge allocation; a minBytesEach of
// 0 turns the fit check off.
bool NrbfReader::ReadCount(int32_t& out, const char* what, size_t minBytesEach) {
  size_t at = _pos;
  if (!ReadI32(out, what)) return false;
  if (out < 0) return FailAt(at, std::string(what) + " is negative (" + std::to_string(out) + ")");
  if (static_cast<uint64_t>(out) * minBytesEach > Remaining())
    return FailAt(at, std::string(what) + " " + std::to_string(out) + " does not fit in the " +
                          std::to_string(Remaining()) + " bytes left");
  return true;
}

bool NrbfReader::ReadString(std::string& out, const char* what) {
  size_t at = _pos;
  uint32_t length = 0;
  // The length comes in groups of 7 bits, lowest first, with the high bit set while more follow:
  // AC 02 is 44 + (2 << 7) = 300.
  for (int i = 0;; ++i) {
    uint8_t b;
    if (!ReadU8(b, what)) return false;
    // Four bytes already supply 28 bits, so the fifth may add at most 3 to stay within a positive
    // Int32. The test also rejects a continuation bit there, which ends the loop at five bytes.
    if (i == 4 && b > 0x07) return FailAt(at, std::string("bad length prefix of ") + what);
    length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
    if (!(b & 0x80)) break;
  }
  if (!Need(length, what)) return false;
  // The bytes are taken over as they are, without checking their encoding.
  out.assign(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
  _pos += length;
  return true;
}

bool NrbfReader::ReadPrimitiveType(NrbfPrimitiveType& out) {
  size_t at = _pos;
  uint8_t b;
  if (!ReadU8(b, "a primitive type")) return false;
  out = static_cast<NrbfPrimitiveType>(b);
  if (!NrbfIsValuePrimitive(out)) return FailAt(at, "bad primitive type " + std::to_string(b));
  return true;
}

// Reads one raw value of a type known from its context, with no record byte in front. Char and
// Decimal vary in length and are handled first; the others share a fixed-size little-endian path.
bool NrbfReader::ReadPrimitive(NrbfPrimitiveType type, NrbfValue& out) {
  size_t at = _pos;
  if (type == NrbfPrimitiveType::Char) {
    uint8_t lead;
    if (!ReadU8(lead, "a char")) return false;
    // The lead byte tells how many continuation bytes follow, or -1 when it cannot start a
    // character. C0 and C1 are refused because they could only begin overlong forms.
    int extra = lead < 0x80 ? 0 : lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
              : lead >= 0xF0 && lead <= 0xF4 ? 3 : -1;
    if (extra < 0) return FailAt(at, "bad UTF-8 char");
    // The mask keeps the payload bits of the lead: 1F, 0F or 07 for one, two or three extra bytes.
    // E2 82 AC starts with 2, becomes 130 and ends as 8364, which is U+20AC.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
      uint8_t b;
      if (!ReadU8(b, "a char")) return false;
      if ((b & 0xC0) != 0x80) return FailAt(at, "bad UTF-8 char");
      c = (c << 6) | (b & 0x3F);
    }
    // Surrogate halves are not characters in UTF-8, and a lead of F4 can still reach past the last
    // code point.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return FailAt(at, "bad UTF-8 char");
    out = NrbfValue::Char(c);
    return true;
  }
  if (type == NrbfPrimitiveType::Decimal) {
    std::string text;
    if (!ReadString(text, "a decimal")) return false;
    if (!IsDecimalText(text)) return FailAt(at, "bad decimal text");
    // The text is kept instead of a number, so its digits and trailing zeros are preserved.
    out = _graph.AddDecimal(std::move(text));
    return true;
  }
  int size = NrbfPrimitiveSize(type);
  if (size == 0) return FailAt(at, "bad primitive type " + std::to_string(static_cast<int>(type)));
  if (!Need(static_cast<size_t>(size), NrbfPrimitiveName(type))) return false;
  uint64_t u = 0;
  // Smaller types leave the upper bits zero, and the casts below restore the sign: FF FF gives
  // 65535, which becomes -1 as an Int16.
  for (int i = 0; i < size; ++i) u |= static_cast<uint64_t>(_bytes[_pos + i]) << (8 * i);
  _pos += static_cast<size_t>(size);
  switch (type) {
    case NrbfPrimitiveType::Boolean: out = NrbfValue::Boolean(u != 0); break;
    case NrbfPrimitiveType::Byte: out = NrbfValue::Byte(static_cast<uint8_t>(u)); break;
    case NrbfPrimitiveType::SByte: out = NrbfValue::SByte(static_cast<int8_t>(u)); break;
    case NrbfPrimitiveType::Int16: out = NrbfValue::Int16(static_cast<int16_t>(u)); break;
    case NrbfPrimitiveType::UInt16: out = NrbfValue::UInt16(static_cast<uint16_t>(u)); break;
    case NrbfPrimitiveType::Int32: out = NrbfValue::Int32(static_cast<int32_t>(u)); break;
    case NrbfPrimitiveType::UInt32: out = NrbfValue::UInt32(static_cast<uint32_t>(u)); break;
    case NrbfPrimitiveType::Int64: out = NrbfValue::Int64(static_cast<int64_t>(u)); break;
    case NrbfPrimitiveType::UInt64: out = NrbfValue::UInt64(u); break;
    case NrbfPrimitiveType::Single: {
      uint32_t bits = static_cast<uint32_t>(u);
      float f;
      // Copying the bits reinterprets them as a float without a numeric conversion or an aliasing
      // violation.
      std::memcpy(&f, &bits, 4);
      out = NrbfValue::Single(f);
      break;
    }
    case NrbfPrimitiveType::Double: {
      double d;
      std::memcpy(&d, &u, 8);
      out = NrbfValue::Double(d);
      break;
    }
    case NrbfPrimitiveType::TimeSpan: out = NrbfValue::TimeSpan(static_cast<int64_t>(u)); break;
    case NrbfPrimitiveType::DateTime: out = NrbfValue::DateTime(u); break;
    default: return FailAt(at, "bad primitive type " + std::to_string(static_cast<int>(type)));
  }
  return true;
}

// The library record must come before the first use of its id, since the name is copied out at
// once.
bool NrbfReader::LibraryName(int32_t id, std::string& out) {
  auto it = _libraries.find(id);
  if (it == _libraries.end()) return Fail("unknown library id " + std::to_string(id));
  out = it->second;
  return true;
}

// Reads what follows a type byte; binaryType must already be set. The types handled by the default
// case carry nothing more, so no bytes are consumed for them.
bool NrbfReader::ReadAdditionalInfo(NrbfTypeInfo& type) {
  switch (type.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
      return ReadPrimitiveType(type.primitiveType);
    case NrbfBinaryType::SystemClass:
      return ReadString(type.className, "a class name");
    case NrbfBinaryType::Class: {
      if (!ReadString(type.className, "a class name")) return false;
      int32_t library;
      return ReadI32(library, "a library id") && LibraryName(library, type.libraryName);
    }
    default:
      return true;
  }
}

// The stream holds the type bytes of all members first and their extra details after them, hence
// two loops. For Primitive, String, Primitive that is three type bytes followed by two primitive
// type bytes, as String has no details.
bool NrbfReader::ReadTypeInfos(std::vector<NrbfTypeInfo>& types) {
  if (!Need(types.size(), "member types")) return false;
  for (auto& t : types) {
    // Reading directly is within bounds because Need has covered one byte per type. _pos moves on
    // only after the check, so an error points at the bad byte.
    uint8_t b = _bytes[_pos];
    if (b > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) return Fail("bad member type " + std::to_string(b));
    t.binaryType = static_cast<NrbfBinaryType>(b);
    ++_pos;
  }
  for (auto& t : types)
    if (!ReadAdditionalInfo(t)) return false;
  return true;
}

bool NrbfReader::NewObject(uint32_t& index) {
  // Library and class records count towards the same limit as objects, so a stream cannot get
  // around it with metadata.
  if (_graph._objects.size() + _recordsCharged >= _limits.maxObjects)
    return Fail("more than " + std::to_string(_limits.maxObjects) + " objects");
  _graph._objects.emplace_back();
  // _defined runs parallel to the graph's objects and must grow with them, as both are indexed by
  // the same number.
  _defined.push_back(0);
  index = static_cast<uint32_t>(_graph._objects.size() - 1);
  return true;
}

// Gives the graph index for a referenced id. An id not seen yet gets an empty object now, which
// its own record fills in later, so values that already hold the index stay right.
bool NrbfReader::Refer(int32_t id, uint32_t& index) {
  if (id == 0) return Fail("reference to object id 0");
  if (_objectById.Find(id, index)) return true;
  if (!NewObject(index)) return false;
  _objectById.Set(id, index);
  // Counts reserved objects still waiting for their record; Define lowers it, and Run requires
  // zero at the end.
  ++_undefinedCount;
  return true;
}

// Claims an id for the record being read. It either takes over the object a forward reference
// reserved or makes a new one, and refuses an id whose record has already been read.
bool NrbfReader::Define(int32_t id, uint32_t& index) {
  if (id == 0) return Fail("object id 0");
  if (_objectById.Find(id, index)) {
    if (_defined[index]) return Fail("object id " + std::to_string(id) + " defined twice");
    _defined[index] = 1;
    --_undefinedCount;
    return true;
  }
  if (!NewObject(index)) return false;
  _objectById.Set(id, index);
  _defined[index] = 1;
  return true;
}

bool NrbfReader::ChargeElements(uint64_t count) {
  // The total runs over the whole stream, so many arrays of moderate size are limited as well as
  // one large one.
  _elementsCharged += count;
  if (_elementsCharged <= _limits.maxArrayElements) return true;
  return Fail("more than " + std::to_string(_limits.maxArrayElements) + " array elements");
}

bool NrbfReader::ReadLibrary() {
  // The caller has already consumed the record type byte, so the record starts one byte back.
  size_t at = _pos - 1;
  int32_t id;
  std::string name;
  if (!ReadI32(id, "a library record") || !ReadString(name, "a library name")) return false;
  if (++_recordsCharged + _graph._objects.size() > _limits.maxObjects)
    return FailAt(at, "more than " + std::to_string(_limits.maxObjects) + " records");
  if (!_libraries.emplace(id, std::move(name)).second)
    return FailAt(at, "library id " + std::to_string(id) + " defined twice");
  return true;
}

// Reads the rest of an object record whose type byte is consumed. The caller must have checked
// IsObjectRecord, as whatever is neither a class nor an array is read as a string. inSlot tells
// whether the record stands directly in a member or element.
bool NrbfReader::ReadObjectRecord(uint8_t recordType, size_t recordOffset, int depth, bool inSlot,
                                  uint32_t& index) {
  // Nested records recurse through here, so this limit also bounds the use of the call stack.
  if (depth > _limits.maxDepth)
    return FailAt(recordOffset, "records nested deeper than " + std::to_string(_limits.maxDepth));
  if (IsClassRecord(recordType)) return ReadClassRecord(recordType, depth, inSlot, index);
  if (IsArrayRecord(recordType)) return ReadArrayRecord(recordType, depth, index);
  int32_t id;
  std::string text;
  if (!ReadI32(id, "a string record") || !ReadString(text, "a string")) return false;
  if (!Define(id, index)) return false;
  _graph._strings.push_back(std::move(text));
  NrbfObject& o = _graph._objects[index];
  o.kind = NrbfObject::Kind::String;
  o.info = static_cast<uint32_t>(_graph._strings.size() - 1);
  return true;
}

bool NrbfReader::ReadClassRecord(uint8_t recordType, int depth, bool inSlot, uint32_t& index) {
  auto type = static_cast<NrbfRecordType>(recordType);
  int32_t id;
  if (!ReadI32(id, "a class record")) return false;
  uint32_t classIndex;
  if (type == NrbfRecordType::ClassWithId) {
    int32_t metadataId;
    if (!ReadI32(metadataId, "a class record")) return false;
    // The metadata id is the object id of an earlier class record whose names and types this one
    // reuses; only the values follow.
    if (!_classById.Find(metadataId, classIndex))
      return Fail("class record refers to metadata id " + std::to_string(metadataId) + ", which no earlier class has");
  } else {
    NrbfClassInfo info;
    int32_t memberCount;
    if (!ReadString(info.name, "a class name") || !ReadCount(memberCount, "member count", 1)) return false;
    info.memberNames.resize(static_cast<size_t>(memberCount));
    for (auto& name : info.memberNames)
      if (!ReadString(name, "a member name")) return false;
    // Sized even when the record has no types, because ReadMemberValues takes the member count
    // from this vector.
    info.memberTypes.resize(static_cast<size_t>(memberCount));
    info.hasMemberTypes = type == NrbfRecordType::ClassWithMembersAndTypes ||
                          type == NrbfRecordType::SystemClassWithMembersAndTypes;
    if (info.hasMemberTypes && !ReadTypeInfos(info.memberTypes)) return false;
    info.isSystemClass = type == NrbfRecordType::SystemClassWithMembers ||
                         type == NrbfRecordType::SystemClassWithMembersAndTypes;
    // The library id comes after the type details, and system classes have none, so reading it for
    // them would consume part of the values.
    if (!info.isSystemClass) {
      int32_t library;
      if (!ReadI32(library, "a library id") || !LibraryName(library, info.libraryName)) return false;
    }
    if (++_recordsCharged + _graph._objects.size() > _limits.maxObjects)
      return Fail("more than " + std::to_string(_limits.maxObjects) + " records");
    classIndex = _graph.AppendClass(std::move(info));
  }
  // The object and its class are registered before the members are read, so that a member can
  // refer back to this object and a nested record can reuse its class.
  if (!Define(id, index)) return false;
  _classById.Set(id, classIndex);
  {
    NrbfObject& o = _graph._objects[index];
    o.kind = NrbfObject::Kind::Class;
    o.info = classIndex;
    // A class record written straight into a slot is an inline struct or enum; objects shared by
    // reference stand at top level.
    o.isValueType = inSlot;
  }
  // Collected in a local vector because nested records can add objects and move the graph's
  // vector, which would leave a reference to this object dangling.
  std::vector<NrbfValue> values;
  if (!ReadMemberValues(classIndex, depth, values)) return false;
  _graph._objects[index].values = std::move(values);
  return true;
}

bool NrbfReader::ReadMemberValues(uint32_t classIndex, int depth, std::vector<NrbfValue>& values) {
  size_t count = _graph._classes[classIndex].memberTypes.size();
  // Every member takes at least one byte, so this bounds what a reused class record can make us hold.
  if (!Need(count, "member values")) return false;
  values.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Re-fetched each time: nested records may add classes and move the vector.
    const NrbfClassInfo& cls = _graph._classes[classIndex];
    // Members declared as primitives are raw bytes with no record type in front; the others go
    // through ReadSlot. Without member types, each member is a record.
    if (cls.hasMemberTypes && cls.memberTypes[i].binaryType == NrbfBinaryType::Primitive) {
      if (!ReadPrimitive(cls.memberTypes[i].primitiveType, values[i])) return false;
    } else if (!ReadSlot(depth + 1, values[i], nullptr)) {
      return false;
    }
  }
  return true;
}

// Reads one member or element that is written as a record. nullRun is nullptr where a single value
// is needed; for arrays it receives the length of a packed run of nulls, or 0 when out holds one
// ordinary value.
bool NrbfReader::ReadSlot(int depth, NrbfValue& out, uint64_t* nullRun) {
  if (nullRun) *nullRun = 0;
  // Library records may stand in front of the value they are needed for; they are taken in and the
  // loop moves on to the next record.
  for (;;) {
    size_t at = _pos;
    uint8_t t;
    if (!ReadU8(t, "a member or element")) return false;
    switch (static_cast<NrbfRecordType>(t)) {
      case NrbfRecordType::BinaryLibrary:
        if (!ReadLibrary()) return false;
        continue;
      case NrbfRecordType::ObjectNull:
        out = NrbfValue();
        return true;
      case NrbfRecordType::MemberReference: {
        int32_t id;
        uint32_t index;
        // The target may not have been read yet, so the value holds its index and not its content.
        if (!ReadI32(id, "a reference") || !Refer(id, index)) return false;
        out = NrbfValue::Object(index);
        return true;
      }
      case NrbfRecordType::MemberPrimitiveTyped: {
        NrbfPrimitiveType type;
        // A primitive in a slot that is not declared as one names its own type first; it is stored
        // directly as a value, not as an object.
        return ReadPrimitiveType(type) && ReadPrimitive(type, out);
      }
      case NrbfRecordType::ObjectNullMultiple256:
      case NrbfRecordType::ObjectNullMultiple: {
        if (!nullRun) return FailAt(at, "run of nulls outside an array");
        uint64_t count;
        if (t == static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple256)) {
          uint8_t n;
          if (!ReadU8(n, "a null run")) return false;
          count = n;
        } else {
          int32_t n;
          if (!ReadI32(n, "a null run")) return false;
          // A negative count is turned into 0 so that the check below rejects it too.
          count = n < 0 ? 0 : static_cast<uint64_t>(n);
        }
        // A run of 0 would look like a single value to ReadElements and add a null that the stream
        // does not contain.
        if (count == 0) return FailAt(at, "empty run of nulls");
        out = NrbfValue();
        *nullRun = count;
        return true;
      }
      default:
        break;
    }
    if (!IsObjectRecord(t)) return FailAt(at, "unexpected record type " + std::to_string(t) + " in a member or element");
    uint32_t index;
    if (!ReadObjectRecord(t, at, depth, true, index)) return false;
    out = NrbfValue::Object(index);
    return true;
  }
}

bool NrbfReader::ReadElements(uint64_t count, int depth, std::vector<NrbfValue>& out) {
  // Each element record takes a byte or more, except packed null runs; do not
  // trust the declared count for more than the input can hold.
  out.reserve(static_cast<size_t>(count < Remaining() ? count : Remaining()));
  // One record can fill several elements, so progress is measured by the size of out and not by
  // records read.
  while (out.size() < count) {
    size_t at = _pos;
    uint64_t run;
    NrbfValue v;
    if (!ReadSlot(depth + 1, v, &run)) return false;
    if (run == 0) {
      out.push_back(v);
      continue;
    }
    // With 5 elements and 2 already read, a run of 3 fills the array exactly and a run of 4 is an
    // error.
    if (run > count - out.size())
      return FailAt(at, "run of " + std::to_string(run) + " nulls overflows the array's " +
                            std::to_string(count - out.size()) + " remaining elements");
    // The added values are default ones, the same as ReadSlot gives for a single null.
    out.resize(out.size() + static_cast<size_t>(run));
  }
  return true;
}

// Reads the shape and item type of any array record, then its elements. Both branches leave the
// element count in total and a filled info, so the size checks and the element loop are shared.
bool NrbfReader::ReadArrayRecord(uint8_t recordType, int depth, uint32_t& index) {
  auto type = static_cast<NrbfRecordType>(recordType);
  NrbfArrayInfo info;
  int32_t id;
  if (!ReadI32(id, "an array record")) return false;
  uint64_t total = 0;
  if (type == NrbfRecordType::BinaryArray) {
    uint8_t arrayType;
    int32_t rank;
    if (!ReadU8(arrayType, "an array record")) return false;
    if (arrayType > static_cast<uint8_t>(NrbfBinaryArrayType::RectangularOffset))
      return Fail("bad array type " + std::to_string(arrayType));
    size_t rankAt = _pos;
    if (!ReadI32(rank, "an array rank")) return false;
    if (rank < 1 || rank > kMaxArrayRank) return FailAt(rankAt, "bad array rank " + std::to_string(rank));
    info.shape = NrbfArrayShape::Binary;
    info.binaryArrayType = static_cast<NrbfBinaryArrayType>(arrayType);
    info.lengths.resize(static_cast<size_t>(rank));
    total = 1;
    for (auto& length : info.lengths) {
      size_t at = _pos;
      if (!ReadI32(length, "an array length")) return false;
      if (length < 0) return FailAt(at, "negative array length " + std::to_string(length));
      // The product is tested after each dimension, so an oversized array is refused before the
      // rest is read. Lengths 2, 3 and 4 give 2, 6 and 24; a zero length gives an empty array.
      total *= static_cast<uint64_t>(length);
      if (total > _limits.maxArrayElements)
        return FailAt(at, "array larger than " + std::to_string(_limits.maxArrayElements) + " elements");
    }
    // The offset types come last in the enum, and only they store lower bounds. The bounds are
    // kept in info and do not change the number of elements.
    if (arrayType >= static_cast<uint8_t>(NrbfBinaryArrayType::SingleOffset)) {
      info.lowerBounds.resize(static_cast<size_t>(rank));
      for (auto& bound : info.lowerBounds)
        if (!ReadI32(bound, "an array lower bound")) return false;
    }
    uint8_t elementType;
    if (!ReadU8(elementType, "an array item type")) return false;
    if (elementType > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
      return Fail("bad array item type " + std::to_string(elementType));
    info.elementType.binaryType = static_cast<NrbfBinaryType>(elementType);
    if (!ReadAdditionalInfo(info.elementType)) return false;
  } else {
    int32_t length;
    // The minimum of 0 bytes is deliberate: a null run of a few bytes can stand for many elements.
    // Primitive arrays get a stricter check below.
    if (!ReadCount(length, "array length", 0)) return false;
    total = static_cast<uint64_t>(length);
    info.lengths = {length};
    if (type == NrbfRecordType::ArraySinglePrimitive) {
      info.shape = NrbfArrayShape::SinglePrimitive;
      info.elementType.binaryType = NrbfBinaryType::Primitive;
      if (!ReadPrimitiveType(info.elementType.primitiveType)) return false;
    } else if (type == NrbfRecordType::ArraySingleObject) {
      info.shape = NrbfArrayShape::SingleObject;
      info.elementType = NrbfTypeInfo::Object();
    } else {
      info.shape = NrbfArrayShape::SingleString;
      info.elementType = NrbfTypeInfo::String();
    }
  }
  bool rawPrimitives = info.elementType.binaryType == NrbfBinaryType::Primitive;
  // Copied because info is moved into the graph before the elements are read.
  NrbfPrimitiveType primitive = info.elementType.primitiveType;
  if (rawPrimitives) {
    // Raw values take at least a byte each; the variable-length ones at least one.
    int size = NrbfPrimitiveSize(primitive);
    // For 1000 Int32 values this asks for 4000 bytes, which must be there before the vector is
    // allocated.
    uint64_t minBytes = total * static_cast<uint64_t>(size > 0 ? size : 1);
    if (minBytes > Remaining())
      return Fail("array of " + std::to_string(total) + " " + NrbfPrimitiveName(primitive) + " values does not fit in the " +
                  std::to_string(Remaining()) + " bytes left");
  }
  // Charged before any element storage is set aside, since the declared length of a non-primitive
  // array is not bounded by the stream's size.
  if (!ChargeElements(total)) return false;
  // Defined before its elements, so that an element can refer back to the array itself.
  if (!Define(id, index)) return false;
  _graph._arrays.push_back(std::move(info));
  {
    NrbfObject& o = _graph._objects[index];
    o.kind = NrbfObject::Kind::Array;
    o.info = static_cast<uint32_t>(_graph._arrays.size() - 1);
  }
  std::vector<NrbfValue> values;
  if (rawPrimitives) {
    values.resize(static_cast<size_t>(total));
    for (auto& v : values)
      if (!ReadPrimitive(primitive, v)) return false;
  } else if (!ReadElements(total, depth, values)) {
    return false;
  }
  // Looked up again by index, because reading the elements may have moved the objects.
  _graph._objects[index].values = std::move(values);
  return true;
}

bool NrbfReader::Run() {
  uint8_t first;
  if (!ReadU8(first, "the stream header")) return false;
  if (first != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
    return FailAt(0, "not a binary object stream: it starts with record type " + std::to_string(first) +
                         " instead of a stream header");
  // headerId is read only to move past it; rootId is resolved after the last record.
  int32_t rootId, headerId, major, minor;
  if (!ReadI32(rootId, "the stream header") || !ReadI32(headerId, "the stream header") ||
      !ReadI32(major, "the stream header") || !ReadI32(minor, "the stream header"))
    return false;
  if (major != 1 || minor != 0)
    return FailAt(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
  for (;;) {
    size_t at = _pos;
    uint8_t t = 0;
    if (Remaining() == 0) return Fail("stream ends before MessageEnd");
    if (!ReadU8(t, "a record")) return false;
    if (t == static_cast<uint8_t>(NrbfRecordType::MessageEnd)) break;
    if (t == static_cast<uint8_t>(NrbfRecordType::BinaryLibrary)) {
      if (!ReadLibrary()) return false;
      continue;
    }
    if (!IsObjectRecord(t)) return FailAt(at, "unexpected record type " + std::to_string(t) + " at top level");
    uint32_t index;
    if (!ReadObjectRecord(t, at, 0, false, index)) return false;
  }
  if (_undefinedCount > 0) {
    int32_t missing = 0;
    _objectById.ForEach([&](int32_t id, uint32_t index) {
      if (!_defined[index] && missing == 0) missing = id;
    });
    return Fail("object id " + std::to_string(missing) + " is referenced but never defined");
  }
  uint32_t root;
  if (!_objectById.Find(rootId, root)) return Fail("root object id " + std::to_string(rootId) + " is not in the stream");
  _graph.SetRoot(NrbfValue::Object(root));
  return true;
}

}  // namespace tiptoe
