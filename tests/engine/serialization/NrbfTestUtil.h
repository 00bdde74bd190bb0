#pragma once
// Helpers for tests of the binary object format: fixture loading, a byte
// builder for hand-made streams and a structural graph comparison that ignores
// object ids and indices.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serialization/NrbfGraph.h"

namespace tiptoe::test {

inline std::vector<uint8_t> LoadNrbfFixture(const std::string& name) {
  std::ifstream in(std::string(TIPTOE_TEST_FIXTURES) + "/nrbf/" + name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Little-endian byte builder for hand-made streams.
struct NrbfBytes {
  std::vector<uint8_t> b;
  NrbfBytes& U8(uint8_t v) { return b.push_back(v), *this; }
  NrbfBytes& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  NrbfBytes& Str(const std::string& s) {
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) b.push_back(static_cast<uint8_t>(n | 0x80)), n >>= 7;
    b.push_back(static_cast<uint8_t>(n));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  NrbfBytes& Raw(std::initializer_list<uint8_t> bytes) { return b.insert(b.end(), bytes), *this; }
  /// The stream header with root id 1.
  NrbfBytes& Header() { return U8(0).I32(1).I32(-1).I32(1).I32(0); }
};

/// True when both graphs hold the same objects in the same shape from their
/// roots (classes, member names and types, libraries, values, arrays, and which
/// slots share an object); `why` names the first difference.
class NrbfGraphMatcher {
 public:
  NrbfGraphMatcher(const NrbfGraph& a, const NrbfGraph& b) : _a(a), _b(b) {}

  bool Match(std::string* why) {
    bool same = Values(_a.root(), _b.root(), "root");
    if (why) *why = _why;
    return same;
  }

 private:
  bool Differ(const std::string& path, const std::string& what) {
    if (_why.empty()) _why = path + ": " + what;
    return false;
  }

  bool Values(const NrbfValue& x, const NrbfValue& y, const std::string& path) {
    if (x.kind() != y.kind()) return Differ(path, "kinds differ");
    if (x.IsPrimitive()) {
      if (x.primitiveType() != y.primitiveType()) return Differ(path, "primitive types differ");
      if (x.primitiveType() == NrbfPrimitiveType::Decimal)
        return _a.decimalText(x) == _b.decimalText(y) || Differ(path, "decimals differ");
      return x.bits() == y.bits() || Differ(path, "values differ");
    }
    if (x.IsObject()) return Objects(x.objectIndex(), y.objectIndex(), path);
    return true;
  }

  bool Objects(uint32_t i, uint32_t j, const std::string& path) {
    auto ai = _ab.find(i);
    auto bj = _ba.find(j);
    if (ai != _ab.end() || bj != _ba.end()) {
      if (ai == _ab.end() || bj == _ba.end() || ai->second != j) return Differ(path, "object sharing differs");
      return true;
    }
    _ab[i] = j;
    _ba[j] = i;
    const NrbfObject& x = _a.object(i);
    const NrbfObject& y = _b.object(j);
    if (x.kind != y.kind) return Differ(path, "object kinds differ");
    if (x.values.size() != y.values.size()) return Differ(path, "value counts differ");
    if (x.kind == NrbfObject::Kind::String)
      return _a.string(x.info) == _b.string(y.info) || Differ(path, "strings differ");
    if (x.kind == NrbfObject::Kind::Class) {
      if (x.isValueType != y.isValueType) return Differ(path, "value-type flags differ");
      if (!(_a.classInfo(x.info) == _b.classInfo(y.info))) return Differ(path, "classes differ");
    } else if (!(_a.arrayInfo(x.info) == _b.arrayInfo(y.info))) {
      return Differ(path, "array descriptions differ");
    }
    for (size_t k = 0; k < x.values.size(); ++k)
      if (!Values(x.values[k], y.values[k], path + "/" + std::to_string(k))) return false;
    return true;
  }

  const NrbfGraph& _a;
  const NrbfGraph& _b;
  std::unordered_map<uint32_t, uint32_t> _ab, _ba;
  std::string _why;
};

}  // namespace tiptoe::test
