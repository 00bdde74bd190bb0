#pragma once
// The archive record <-> the bytes of the archive file: the .NET binary
// object-graph format, laid out exactly as Mono's BinaryFormatter lays out
// the game's own C# records (class and member names, member types, library
// "Tiptoe", List`1 and Dictionary`2 shapes), so archives written here and
// there read alike.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/serialization/Result.h"
#include "game/data/ArchivedData_Character.h"

namespace tiptoe {

class ArchiveCodec {
 public:
  /// The library record's name for the game's classes, and the full assembly
  /// name generic arguments and array types carry.
  static constexpr const char* kLibrary = "Tiptoe";
  static constexpr const char* kAssembly = "Tiptoe, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  static std::vector<uint8_t> Encode(const ArchivedData_Character& data);
  /// The record, or why the bytes are not an archive. Only the archive's own
  /// classes are accepted (by type name; any library name), with every member
  /// present and of its declared type; extra members are ignored.
  static Result<ArchivedData_Character> Decode(std::span<const uint8_t> bytes);
};

}  // namespace tiptoe
