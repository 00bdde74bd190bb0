#pragma once
// A .NET type as the binary format names and lays it out: enough to spell it
// in generic arguments ("SItemData, Tiptoe, Version=0.0.0.0, ..."), to declare
// members of it or of arrays of it, and to build its values. Used by the
// builder of .NET collections and by game code mapping its records.
#include <string>
#include <string_view>

#include "engine/serialization/NrbfTypes.h"

namespace tiptoe {

/// The core library, as .NET Framework (and Mono) name it in streams.
inline constexpr std::string_view kNrbfMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

struct NrbfDotNetType {
  enum class Kind : uint8_t { Primitive, String, Object, Class };
  Kind kind = Kind::Object;
  /// The primitive of a Primitive; the underlying type of an enum.
  NrbfPrimitiveType primitive = NrbfPrimitiveType::None;
  /// Full type name: "SSkillArchiveInfo", "System.DayOfWeek".
  std::string name;
  /// Full assembly name, as generic arguments spell it.
  std::string assembly;
  /// Library record that member types and class records of this type name.
  std::string library;
  /// Library record that member types of `T[]` name. The same as `library`
  /// for .NET; Mono with a simple-name binder uses the full assembly name here.
  std::string arrayLibrary;
  /// A type of the core library (System... records, no library id).
  bool isSystem = false;
  bool isEnum = false;

  /// The built-in types: a primitive, System.String, System.Object.
  static NrbfDotNetType Primitive(NrbfPrimitiveType type);
  static NrbfDotNetType String();
  static NrbfDotNetType Object();
  /// A class of a user library. `library` and `arrayLibrary` default to `assembly`.
  static NrbfDotNetType UserClass(std::string name, std::string assembly, std::string library = {},
                                  std::string arrayLibrary = {});
  /// An enum of a user library; `underlying` is its integer type (Int32 unless declared otherwise).
  static NrbfDotNetType UserEnum(std::string name, std::string assembly, std::string library = {},
                                 std::string arrayLibrary = {},
                                 NrbfPrimitiveType underlying = NrbfPrimitiveType::Int32);
  /// An enum of the core library, such as System.DayOfWeek.
  static NrbfDotNetType SystemEnum(std::string name, NrbfPrimitiveType underlying = NrbfPrimitiveType::Int32);

  /// "System.Int32, mscorlib, Version=4.0.0.0, ..." / "SItemData, Tiptoe, Version=...".
  std::string QualifiedName() const;
  /// Declared type of a member holding this type.
  NrbfTypeInfo MemberType() const;
  /// Declared type of a member holding an array of this type.
  NrbfTypeInfo ArrayMemberType() const;
  /// Full name of the array type ("SItemData[]").
  std::string ArrayName() const { return name + "[]"; }
};

}  // namespace tiptoe
