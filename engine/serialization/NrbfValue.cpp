/*
 * Turns a value's 64-bit payload into a signed integer, switching on its stored primitive type.
 */
#include "engine/serialization/NrbfValue.h"

#include <limits>

namespace tiptoe {

bool NrbfValue::GetInteger(int64_t& out) const {
  if (_kind != Kind::Primitive) return false;
  switch (_type) {
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte:
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16:
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Int64:
      // The payload was widened when made: Int16 -1 is held as all ones and casts back to -1.
      out = static_cast<int64_t>(_bits);
      return true;
    case NrbfPrimitiveType::UInt64:
      // From 2^63 up the cast would go negative; `out` stays unwritten.
      if (_bits > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
      out = static_cast<int64_t>(_bits);
      return true;
    default:
      return false;
  }
}

}  // namespace tiptoe
