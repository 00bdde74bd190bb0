#pragma once
// Decodes a .NET binary object-graph stream (MS-NRBF) into an NrbfGraph.
// Input is treated as hostile: every length and count is checked against the
// bytes left, nesting and sizes are bounded, and any fault comes back as an
// error naming the byte offset; nothing throws and nothing is read past the end.
// Reading stops at MessageEnd; bytes after it are ignored (files rewritten in
// place without truncation carry stale tails).
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/Result.h"

namespace tiptoe {

struct NrbfReadLimits {
  /// Deepest nesting of records written inline (structs in structs, array items).
  int maxDepth = 64;
  /// Most objects (strings, classes, arrays) and class records in one stream.
  uint32_t maxObjects = 1'000'000;
  /// Most array elements over the whole stream. Runs of nulls cost a few bytes
  /// on the wire for any count, so this is what bounds memory for arrays.
  uint64_t maxArrayElements = 4'000'000;
};

class NrbfReader {
 public:
  /// The graph, with its root set to the header's root object; or why the bytes are not a valid stream.
  static Result<NrbfGraph> Read(std::span<const uint8_t> bytes, const NrbfReadLimits& limits = {});

 private:
  NrbfReader(std::span<const uint8_t> bytes, const NrbfReadLimits& limits);
  bool Run();

  bool Fail(const std::string& what);
  bool FailAt(size_t offset, const std::string& what);
  size_t Remaining() const { return _bytes.size() - _pos; }
  bool Need(size_t count, const char* what);
  bool ReadU8(uint8_t& out, const char* what);
  bool ReadI32(int32_t& out, const char* what);
  bool ReadCount(int32_t& out, const char* what, size_t minBytesEach);
  bool ReadString(std::string& out, const char* what);
  bool ReadPrimitive(NrbfPrimitiveType type, NrbfValue& out);
  bool ReadPrimitiveType(NrbfPrimitiveType& out);
  bool ReadTypeInfos(std::vector<NrbfTypeInfo>& types);
  bool ReadAdditionalInfo(NrbfTypeInfo& type);
  bool LibraryName(int32_t id, std::string& out);

  bool ReadLibrary();
  /// A record that defines an object (class, string or array) whose type byte was just read.
  bool ReadObjectRecord(uint8_t recordType, size_t recordOffset, int depth, bool inSlot, uint32_t& index);
  bool ReadClassRecord(uint8_t recordType, int depth, bool inSlot, uint32_t& index);
  bool ReadMemberValues(uint32_t classIndex, int depth, std::vector<NrbfValue>& values);
  bool ReadArrayRecord(uint8_t recordType, int depth, uint32_t& index);
  bool ReadElements(uint64_t count, int depth, std::vector<NrbfValue>& out);
  /// One member or element record. `nullRun` receives the count of an
  /// ObjectNullMultiple record (then `out` is null); 0 when none is allowed here.
  bool ReadSlot(int depth, NrbfValue& out, uint64_t* nullRun);
  bool ChargeElements(uint64_t count);

  /// The object for a stream id, made as a placeholder when it is not defined yet.
  bool Refer(int32_t id, uint32_t& index);
  /// Takes ownership of a stream id for the record being read.
  bool Define(int32_t id, uint32_t& index);
  bool NewObject(uint32_t& index);

  /// Stream id -> index. Real streams number their objects densely from 1
  /// (negative for structs), so near ids live in arrays; far ones in a hash map.
  class IdTable {
   public:
    /// The index stored for `id`; false when none.
    bool Find(int32_t id, uint32_t& value) const;
    /// Stores (or replaces) the index for `id`.
    void Set(int32_t id, uint32_t value);
    /// Calls f(id, index) for every stored id.
    template <class F>
    void ForEach(F f) const {
      for (size_t i = 0; i < _positive.size(); ++i)
        if (_positive[i]) f(static_cast<int32_t>(i), _positive[i] - 1);
      for (size_t i = 0; i < _negative.size(); ++i)
        if (_negative[i]) f(-static_cast<int32_t>(i), _negative[i] - 1);
      for (const auto& [id, value] : _far) f(id, value);
    }

   private:
    static constexpr int32_t kNear = 1 << 16;
    std::vector<uint32_t> _positive, _negative;  // value + 1; 0 = none
    std::unordered_map<int32_t, uint32_t> _far;
  };

  std::span<const uint8_t> _bytes;
  NrbfReadLimits _limits;
  size_t _pos = 0;
  std::string _error;
  NrbfGraph _graph;
  IdTable _objectById;
  std::vector<uint8_t> _defined;  // per object index: 1 once its record was read
  size_t _undefinedCount = 0;
  IdTable _classById;  // object id of a class record -> class index
  std::unordered_map<int32_t, std::string> _libraries;
  uint64_t _elementsCharged = 0;
  uint32_t _recordsCharged = 0;
};

}  // namespace tiptoe
