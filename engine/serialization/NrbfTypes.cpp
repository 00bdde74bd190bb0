/*
 * Turns a primitive type code into fixed text through one switch, keeping no state and handing
 * back string literals that callers need not free.
 */
#include "engine/serialization/NrbfTypes.h"

namespace tiptoe {

const char* NrbfPrimitiveName(NrbfPrimitiveType t) {
  switch (t) {
    case NrbfPrimitiveType::Boolean: return "Boolean";
    case NrbfPrimitiveType::Byte: return "Byte";
    case NrbfPrimitiveType::Char: return "Char";
    case NrbfPrimitiveType::Decimal: return "Decimal";
    case NrbfPrimitiveType::Double: return "Double";
    case NrbfPrimitiveType::Int16: return "Int16";
    case NrbfPrimitiveType::Int32: return "Int32";
    case NrbfPrimitiveType::Int64: return "Int64";
    case NrbfPrimitiveType::SByte: return "SByte";
    case NrbfPrimitiveType::Single: return "Single";
    case NrbfPrimitiveType::TimeSpan: return "TimeSpan";
    case NrbfPrimitiveType::DateTime: return "DateTime";
    case NrbfPrimitiveType::UInt16: return "UInt16";
    case NrbfPrimitiveType::UInt32: return "UInt32";
    case NrbfPrimitiveType::UInt64: return "UInt64";
    // Null and String get names too, although NrbfIsValuePrimitive rejects both as values.
    case NrbfPrimitiveType::Null: return "Null";
    case NrbfPrimitiveType::String: return "String";
    case NrbfPrimitiveType::None: break;
  }
  // Reached by None and by a byte cast to the enum that matches no enumerator, such as 4, so the
  // result is never a null pointer.
  return "(not a primitive)";
}

}  // namespace tiptoe
