#pragma once

namespace DataModule {

/// Common base of every configuration record. It carries nothing: it only
/// marks a class as a row type of one of the game's tables.
class DataModuleBase {};

}  // namespace DataModule
