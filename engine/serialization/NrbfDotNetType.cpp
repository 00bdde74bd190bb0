/*
 * Describes .NET types and derives from each description the member types that NRBF records
 * declare. The factories fill in the kind, names and flags; MemberType and ArrayMemberType later
 * read them. The kind decides first, and for Kind::Class the isSystem flag then chooses between a
 * system class and one tied to a library.
 */
#include "engine/serialization/NrbfDotNetType.h"

#include <utility>

namespace tiptoe {

NrbfDotNetType NrbfDotNetType::Primitive(NrbfPrimitiveType type) {
  NrbfDotNetType t;
  t.kind = Kind::Primitive;
  t.primitive = type;
  t.name = std::string("System.") + NrbfPrimitiveName(type);
  t.assembly = kNrbfMscorlib;
  t.isSystem = true;
  return t;
}

NrbfDotNetType NrbfDotNetType::String() {
  NrbfDotNetType t;
  t.kind = Kind::String;
  t.name = "System.String";
  t.assembly = kNrbfMscorlib;
  t.isSystem = true;
  return t;
}

NrbfDotNetType NrbfDotNetType::Object() {
  NrbfDotNetType t;
  t.kind = Kind::Object;
  t.name = "System.Object";
  t.assembly = kNrbfMscorlib;
  t.isSystem = true;
  return t;
}

NrbfDotNetType NrbfDotNetType::UserClass(std::string name, std::string assembly, std::string library,
                                         std::string arrayLibrary) {
  NrbfDotNetType t;
  t.kind = Kind::Class;
  t.name = std::move(name);
  // The assembly is copied here and moved only at the end, because it also serves as the default
  // library name.
  t.library = library.empty() ? assembly : std::move(library);
  // Falls back to the library just resolved, so a custom library name carries over to arrays
  // unless arrayLibrary is given too.
  t.arrayLibrary = arrayLibrary.empty() ? t.library : std::move(arrayLibrary);
  t.assembly = std::move(assembly);
  return t;
}

NrbfDotNetType NrbfDotNetType::UserEnum(std::string name, std::string assembly, std::string library,
                                        std::string arrayLibrary, NrbfPrimitiveType underlying) {
  NrbfDotNetType t = UserClass(std::move(name), std::move(assembly), std::move(library), std::move(arrayLibrary));
  // An enum keeps Kind::Class, so members of it are declared as a class; primitive only records
  // the underlying integer type.
  t.isEnum = true;
  t.primitive = underlying;
  return t;
}

NrbfDotNetType NrbfDotNetType::SystemEnum(std::string name, NrbfPrimitiveType underlying) {
  NrbfDotNetType t;
  t.kind = Kind::Class;
  t.name = std::move(name);
  // The library stays empty: with isSystem set, the member types are built from the name alone.
  t.assembly = kNrbfMscorlib;
  t.isSystem = true;
  t.isEnum = true;
  t.primitive = underlying;
  return t;
}

std::string NrbfDotNetType::QualifiedName() const { return name + ", " + assembly; }

NrbfTypeInfo NrbfDotNetType::MemberType() const {
  switch (kind) {
    case Kind::Primitive: return NrbfTypeInfo::Primitive(primitive);
    case Kind::String: return NrbfTypeInfo::String();
    case Kind::Object: return NrbfTypeInfo::Object();
    case Kind::Class: break;
  }
  return isSystem ? NrbfTypeInfo::SystemClass(name) : NrbfTypeInfo::Class(name, library);
}

NrbfTypeInfo NrbfDotNetType::ArrayMemberType() const {
  switch (kind) {
    case Kind::Primitive: return NrbfTypeInfo::PrimitiveArray(primitive);
    case Kind::String: return NrbfTypeInfo::StringArray();
    case Kind::Object: return NrbfTypeInfo::ObjectArray();
    case Kind::Class: break;
  }
  // Arrays of classes and enums are declared as a class named after the array, such as
  // "SItemData[]".
  return isSystem ? NrbfTypeInfo::SystemClass(ArrayName()) : NrbfTypeInfo::Class(ArrayName(), arrayLibrary);
}

}  // namespace tiptoe
