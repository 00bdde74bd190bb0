/*
 * Turns an object graph into one byte stream by walking it breadth first. Run writes the header
 * and the root, then drains _queue; WriteRecord hands classes and arrays to WriteClass and
 * WriteArray, whose values go through Primitive or Slot, and Slot either writes in place or
 * appends to the queue. Objects, inline structs and libraries all draw their ids from one counter,
 * so the order of calls to Lookup, NextId and Library shapes the bytes as much as the order of
 * writes. A failure sets _error and unwinds as false; Write then returns the message and drops the
 * partial bytes.
 */
#include "engine/serialization/NrbfWriter.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace tiptoe {

namespace {

// Holds the state of a single run. Nothing here is reset afterwards, so each graph needs a fresh
// Layout, and the graph has to outlive it because only a reference is kept.
class Layout {
 public:
  // Both id tables are indexed like the graph's own object and class lists. Zero can stand for "no
  // id yet" because the counter starts at 1.
  explicit Layout(const NrbfGraph& graph)
      : _graph(graph), _ids(graph.objects().size(), 0), _classIds(graph.classes().size(), 0) {
    _out.reserve(4096);
  }

  bool Run() {
    const NrbfObject* root = _graph.ObjectOf(_graph.root());
    if (!root) return Fail("the root is not an object");
    U8(static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader));
    // The header names the root's id before the root is looked up. It can be a constant because
    // _nextId starts at 1 and the root is the first lookup; taking an id any earlier would break
    // that link.
    I32(1);
    I32(-1);
    I32(1);
    I32(0);
    uint32_t rootIndex = _graph.root().objectIndex();
    bool isNew;
    // The root is written right here and not queued. A later reference to it finds its id in _ids
    // and becomes a plain reference.
    if (!WriteRecord(rootIndex, Lookup(rootIndex, isNew), 0)) return false;
    // Writing a record can append to _queue, so the size is tested again on each turn and the
    // index is copied out before the call, which may move the vector's storage. Depth restarts at
    // 0 because a queued object is not nested in the record that mentioned it.
    while (_head < _queue.size()) {
      uint32_t index = _queue[_head++];
      if (!WriteRecord(index, _ids[index], 0)) return false;
    }
    U8(static_cast<uint8_t>(NrbfRecordType::MessageEnd));
    return true;
  }

  std::vector<uint8_t> TakeBytes() { return std::move(_out); }
  std::string TakeError() { return std::move(_error); }

 private:
  // Keeps only the first message, and returns false so that a caller can report and leave in one
  // statement.
  bool Fail(std::string what) {
    if (_error.empty()) _error = "NRBF writer: " + std::move(what);
    return false;
  }

  int32_t NextId() { return _nextId++; }

  /// The runtime's id lookup: every lookup of a reference object advances the
  /// counter, new object or not, unless it is the same object as the lookup
  /// just before; a new object takes the counter's value from before the step.
  /// This is why .NET and Mono streams skip ids after a repeated reference.
  int32_t Lookup(uint32_t index, bool& isNew) {
    isNew = false;
    // _previous is set only once its object has an id, so this early return cannot yield 0.
    if (index == _previous) return _ids[index];
    // Looking up A, B, A, A, C from a fresh counter gives 1, 2, 1, 1, 4: the third lookup uses up
    // 3 although A keeps 1, and the fourth takes no step because A is still _previous.
    int32_t id = NextId();
    if (_ids[index] == 0) {
      _ids[index] = id;
      isNew = true;
    }
    _previous = index;
    return _ids[index];
  }

  void U8(uint8_t b) { _out.push_back(b); }
  void I32(int32_t v) { U64(static_cast<uint32_t>(v), 4); }
  // Writes the low `bytes` bytes, least significant first, whatever the host's byte order: 0x0102
  // in 4 bytes gives 02 01 00 00.
  void U64(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) _out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  // The prefix counts bytes, not characters, seven bits at a time from the low end, with the high
  // bit set while more follow. A length of 300 is written as AC 02.
  void String(std::string_view s) {
    auto length = static_cast<uint32_t>(s.size());
    while (length >= 0x80) {
      U8(static_cast<uint8_t>(length | 0x80));
      length >>= 7;
    }
    U8(static_cast<uint8_t>(length));
    _out.insert(_out.end(), s.begin(), s.end());
  }

  /// The id of a library, writing its record first when this is its first use.
  int32_t Library(const std::string& name) {
    for (const auto& [known, id] : _libraries)
      if (known == name) return id;
    int32_t id = NextId();
    _previous = kNoObject;  // the runtime looks libraries up like objects
    _libraries.emplace_back(name, id);
    U8(static_cast<uint8_t>(NrbfRecordType::BinaryLibrary));
    I32(id);
    String(name);
    return id;
  }

  // Puts the library's record ahead of the record about to start. AdditionalInfo asks for the same
  // library in the middle of that record, where a first use would drop a whole library record
  // inside it.
  void EnsureLibraryOf(const NrbfTypeInfo& type) {
    if (type.binaryType == NrbfBinaryType::Class) Library(type.libraryName);
  }

  // The format wants the type bytes of all members first and their details afterwards, hence two
  // passes: a primitive and a system class member give type, type, primitive code, class name.
  void TypeBytes(const std::vector<NrbfTypeInfo>& types) {
    for (const auto& t : types) U8(static_cast<uint8_t>(t.binaryType));
    for (const auto& t : types) AdditionalInfo(t);
  }

  void AdditionalInfo(const NrbfTypeInfo& t) {
    switch (t.binaryType) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        U8(static_cast<uint8_t>(t.primitiveType));
        break;
      case NrbfBinaryType::SystemClass:
        String(t.className);
        break;
      case NrbfBinaryType::Class:
        String(t.className);
        I32(Library(t.libraryName));
        break;
      // The remaining types are fully described by their type byte and add nothing.
      default:
        break;
    }
  }

  /// Where a value sits, for messages; only turned into text when something is wrong.
  struct Where {
    const char* text = nullptr;
    // When set, this takes precedence over `text`, and only then does `member` mean anything.
    const NrbfClassInfo* cls = nullptr;
    size_t member = 0;
    std::string Describe() const {
      if (cls) return "member " + cls->name + "." + cls->memberNames[member];
      return text ? text : "a value";
    }
  };

  // Writes the bare value without a record byte or type code, so a reader must already know the
  // type from the class's member types, the array header or the code Slot writes first. The stored
  // type has to match the declared one; nothing is converted.
  bool Primitive(NrbfPrimitiveType type, const NrbfValue& v, Where where) {
    if (!v.Is(type))
      return Fail(where.Describe() + " holds " +
                  (v.IsPrimitive() ? NrbfPrimitiveName(v.primitiveType()) : v.IsNull() ? "null" : "an object") +
                  " where " + NrbfPrimitiveName(type) + " is declared");
    // A decimal is written as length-prefixed text held by the graph, so its index is checked
    // before the text is fetched.
    if (type == NrbfPrimitiveType::Decimal) {
      if (v.decimalIndex() >= _graph.decimalCount()) return Fail(where.Describe() + " holds a decimal the graph lacks");
      String(_graph.decimalText(v));
      return true;
    }
    // A char is written as UTF-8 without a length, since its lead byte tells how many bytes
    // follow: U+20AC becomes E2 82 AC. Surrogate halves are refused because they have no UTF-8
    // form.
    if (type == NrbfPrimitiveType::Char) {
      char32_t c = v.AsChar();
      if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return Fail(where.Describe() + " holds a bad char");
      if (c < 0x80) {
        U8(static_cast<uint8_t>(c));
      } else if (c < 0x800) {
        U8(static_cast<uint8_t>(0xC0 | (c >> 6)));
        U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
      } else if (c < 0x10000) {
        U8(static_cast<uint8_t>(0xE0 | (c >> 12)));
        U8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
        U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
      } else {
        U8(static_cast<uint8_t>(0xF0 | (c >> 18)));
        U8(static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F)));
        U8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
        U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
      }
      return true;
    }
    if (type == NrbfPrimitiveType::Boolean) {
      U8(v.AsBool() ? 1 : 0);
      return true;
    }
    int size = NrbfPrimitiveSize(type);
    // Going on with size 0 would write no bytes at all, and a reader would take whatever comes
    // next for this value.
    if (size == 0) return Fail(where.Describe() + " has bad primitive type " + std::to_string(static_cast<int>(type)));
    U64(v.bits(), size);
    return true;
  }

  /// A value in a slot that is not a raw primitive: a member of non-primitive
  /// type or an array item. In a slot declared `object` a struct is boxed: it
  /// gets a positive id and is referenced like a class object.
  bool Slot(const NrbfValue& v, bool declaredObject, int depth, Where where) {
    if (v.IsNull()) {
      U8(static_cast<uint8_t>(NrbfRecordType::ObjectNull));
      return true;
    }
    // The slot's declaration does not fix the value's type, so the type code goes in front of the
    // raw value.
    if (v.IsPrimitive()) {
      if (!NrbfIsValuePrimitive(v.primitiveType())) return Fail(where.Describe() + " holds a bad primitive");
      U8(static_cast<uint8_t>(NrbfRecordType::MemberPrimitiveTyped));
      U8(static_cast<uint8_t>(v.primitiveType()));
      return Primitive(v.primitiveType(), v, where);
    }
    const NrbfObject* o = _graph.ObjectOf(v);
    if (!o) return Fail(where.Describe() + " refers to an object the graph lacks");
    uint32_t index = v.objectIndex();
    bool isNew;
    if (o->kind == NrbfObject::Kind::String) {
      int32_t id = Lookup(index, isNew);
      return isNew ? WriteRecord(index, id, depth) : Reference(id);
    }
    if (o->kind == NrbfObject::Kind::Class && o->isValueType && !declaredObject) {
      // Depth counts inline structs only: starting from a record at depth 0, 64 levels pass and
      // the 65th fails. That bounds the recursion, since other class objects and arrays go to the
      // queue.
      if (depth >= NrbfWriter::kMaxDepth)
        return Fail("value types nested deeper than " + std::to_string(NrbfWriter::kMaxDepth));
      // An inline struct bypasses Lookup and leaves _ids and _previous alone, so a struct object
      // met twice is written twice, each time under a new negative id.
      return WriteRecord(index, -NextId(), depth + 1);
    }
    // The reference may point forward: a new object only gets its id here, and its record follows
    // when Run reaches it in the queue.
    int32_t id = Lookup(index, isNew);
    if (isNew) _queue.push_back(index);
    return Reference(id);
  }

  bool Reference(int32_t id) {
    U8(static_cast<uint8_t>(NrbfRecordType::MemberReference));
    I32(id);
    return true;
  }

  // Nulls are handled here and do not reach Slot, so that neighbours can share one record. The
  // values null, null, x, null give a run of 2, then x, then a run of 1.
  bool Elements(const std::vector<NrbfValue>& values, bool declaredObject, int depth) {
    size_t i = 0;
    while (i < values.size()) {
      if (!values[i].IsNull()) {
        if (!Slot(values[i], declaredObject, depth, Where{"an array element"})) return false;
        ++i;
        continue;
      }
      size_t run = 1;
      while (i + run < values.size() && values[i + run].IsNull()) ++run;
      if (run == 1) {
        U8(static_cast<uint8_t>(NrbfRecordType::ObjectNull));
      } else if (run < 256) {
        U8(static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple256));
        U8(static_cast<uint8_t>(run));
      } else {
        U8(static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple));
        I32(static_cast<int32_t>(run));
      }
      i += run;
    }
    return true;
  }

  // The caller chooses `id`, positive from Lookup or negative for an inline struct, and it is
  // written as given.
  bool WriteRecord(uint32_t index, int32_t id, int depth) {
    const NrbfObject& o = _graph.object(index);
    switch (o.kind) {
      case NrbfObject::Kind::String:
        if (o.info >= _graph.stringCount()) return Fail("a string object without text");
        U8(static_cast<uint8_t>(NrbfRecordType::BinaryObjectString));
        I32(id);
        String(_graph.string(o.info));
        return true;
      case NrbfObject::Kind::Class:
        return WriteClass(o, id, depth);
      case NrbfObject::Kind::Array:
        return WriteArray(o, id, depth);
    }
    return Fail("an object of unknown kind");
  }

  bool WriteClass(const NrbfObject& o, int32_t id, int depth) {
    if (o.info >= _graph.classes().size()) return Fail("an object of a class the graph lacks");
    const NrbfClassInfo& cls = _graph.classInfo(o.info);
    // The counts must agree even for a class without member types, because the loop below indexes
    // memberTypes before it looks at hasMemberTypes. A reader also takes the number of values from
    // the class metadata alone, so a mismatch would shift everything after it.
    if (cls.memberNames.size() != cls.memberTypes.size() || o.values.size() != cls.memberNames.size())
      return Fail("an object of " + cls.name + " has " + std::to_string(o.values.size()) + " values for " +
                  std::to_string(cls.memberNames.size()) + " members");
    // Tested against 0 and not by sign, because the metadata may have gone out with an inline
    // struct under a negative id.
    if (_classIds[o.info] != 0) {
      U8(static_cast<uint8_t>(NrbfRecordType::ClassWithId));
      I32(id);
      I32(_classIds[o.info]);
    } else {
      // Set before the members are written, so that an inline struct of the same class further
      // down already refers back to this record.
      _classIds[o.info] = id;
      // The object has its id by now, so a root class with a library gets 1 and the library 2,
      // although the library's record comes first in the stream.
      int32_t library = cls.isSystemClass ? 0 : Library(cls.libraryName);
      if (cls.hasMemberTypes)
        for (const auto& t : cls.memberTypes) EnsureLibraryOf(t);
      NrbfRecordType type = cls.hasMemberTypes
                                ? (cls.isSystemClass ? NrbfRecordType::SystemClassWithMembersAndTypes
                                                     : NrbfRecordType::ClassWithMembersAndTypes)
                                : (cls.isSystemClass ? NrbfRecordType::SystemClassWithMembers
                                                     : NrbfRecordType::ClassWithMembers);
      U8(static_cast<uint8_t>(type));
      I32(id);
      String(cls.name);
      I32(static_cast<int32_t>(cls.memberNames.size()));
      for (const auto& name : cls.memberNames) String(name);
      if (cls.hasMemberTypes) TypeBytes(cls.memberTypes);
      if (!cls.isSystemClass) I32(library);
    }
    for (size_t i = 0; i < o.values.size(); ++i) {
      const NrbfTypeInfo& t = cls.memberTypes[i];
      Where where{nullptr, &cls, i};
      // Only a member declared primitive is written raw. Without member types each slot counts as
      // declared `object`, so primitives carry their type code and structs are boxed.
      if (cls.hasMemberTypes && t.binaryType == NrbfBinaryType::Primitive) {
        if (!Primitive(t.primitiveType, o.values[i], where)) return false;
      } else if (!Slot(o.values[i], !cls.hasMemberTypes || t.binaryType == NrbfBinaryType::Object, depth, where)) {
        return false;
      }
    }
    return true;
  }

  bool WriteArray(const NrbfObject& o, int32_t id, int depth) {
    if (o.info >= _graph.arrayCount()) return Fail("an array object without a description");
    const NrbfArrayInfo& a = _graph.arrayInfo(o.info);
    // Lengths {2, 3} need 6 values, and a length of 0 needs none. An empty list would leave the
    // product at 1 and match a single value, so it is rejected separately.
    uint64_t total = 1;
    for (int32_t length : a.lengths) {
      if (length < 0) return Fail("an array with a negative length");
      total *= static_cast<uint64_t>(length);
    }
    if (a.lengths.empty() || total != o.values.size())
      return Fail("an array whose lengths do not match its " + std::to_string(o.values.size()) + " elements");
    // The one-dimensional shapes have compact records of their own; Binary leaves the switch for
    // the general record below.
    switch (a.shape) {
      case NrbfArrayShape::SinglePrimitive:
        if (a.lengths.size() != 1 || !NrbfIsValuePrimitive(a.elementType.primitiveType))
          return Fail("a primitive array that is not one-dimensional or has no primitive type");
        U8(static_cast<uint8_t>(NrbfRecordType::ArraySinglePrimitive));
        I32(id);
        I32(a.lengths[0]);
        U8(static_cast<uint8_t>(a.elementType.primitiveType));
        for (const auto& v : o.values)
          if (!Primitive(a.elementType.primitiveType, v, Where{"an array element"})) return false;
        return true;
      case NrbfArrayShape::SingleObject:
      case NrbfArrayShape::SingleString:
        if (a.lengths.size() != 1) return Fail("an object or string array that is not one-dimensional");
        U8(static_cast<uint8_t>(a.shape == NrbfArrayShape::SingleObject ? NrbfRecordType::ArraySingleObject
                                                                          : NrbfRecordType::ArraySingleString));
        I32(id);
        I32(a.lengths[0]);
        return Elements(o.values, a.shape == NrbfArrayShape::SingleObject, depth);
      case NrbfArrayShape::Binary:
        break;
    }
    // Relies on the kinds with lower bounds coming last in the enum.
    bool offsets = a.binaryArrayType >= NrbfBinaryArrayType::SingleOffset;
    if (offsets && a.lowerBounds.size() != a.lengths.size()) return Fail("an offset array without a lower bound per dimension");
    EnsureLibraryOf(a.elementType);
    U8(static_cast<uint8_t>(NrbfRecordType::BinaryArray));
    I32(id);
    U8(static_cast<uint8_t>(a.binaryArrayType));
    I32(static_cast<int32_t>(a.lengths.size()));
    for (int32_t length : a.lengths) I32(length);
    if (offsets)
      for (int32_t bound : a.lowerBounds) I32(bound);
    U8(static_cast<uint8_t>(a.elementType.binaryType));
    AdditionalInfo(a.elementType);
    if (a.elementType.binaryType == NrbfBinaryType::Primitive) {
      for (const auto& v : o.values)
        if (!Primitive(a.elementType.primitiveType, v, Where{"an array element"})) return false;
      return true;
    }
    // With a Class element type structs are written inline; with Object they are boxed and
    // referenced.
    return Elements(o.values, a.elementType.binaryType == NrbfBinaryType::Object, depth);
  }

  const NrbfGraph& _graph;
  std::vector<uint8_t> _out;
  std::string _error;
  std::vector<int32_t> _ids;       // per object: its positive id once met, 0 before
  std::vector<int32_t> _classIds;  // per class: id of the record that carried its metadata
  std::vector<std::pair<std::string, int32_t>> _libraries;
  // An index that no object has. Storing it in _previous makes the next lookup step the counter,
  // whichever object it is for.
  static constexpr uint32_t kNoObject = UINT32_MAX;
  uint32_t _previous = kNoObject;  // object of the last id lookup
  // Indexes of objects that have an id but may still await their record; entries before _head have
  // been taken and stay in place.
  std::vector<uint32_t> _queue;
  size_t _head = 0;
  int32_t _nextId = 1;
};

}  // namespace

Result<std::vector<uint8_t>> NrbfWriter::Write(const NrbfGraph& graph) {
  Layout layout(graph);
  if (!layout.Run()) return Result<std::vector<uint8_t>>::Fail(layout.TakeError());
  return Result<std::vector<uint8_t>>::Ok(layout.TakeBytes());
}

}  // namespace tiptoe
