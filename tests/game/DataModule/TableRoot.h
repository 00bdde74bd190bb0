#pragma once
// Points the content root at a fixture folder for one test and forgets every
// loaded table on both ends, so no test sees another test's tables.
#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "game/DataModule/DataModuleManager.h"

class TableRoot {
 public:
  /// `fixture` is a folder under tests/fixtures/tables/ ("small"); an empty
  /// name keeps the game's own resources/ root.
  explicit TableRoot(const std::string& fixture) : _saved(tiptoe::Resources::Root()) {
    DataModule::DataModuleManager::Reset();
    if (!fixture.empty()) tiptoe::Resources::SetRoot(Folder(fixture));
  }
  ~TableRoot() {
    tiptoe::Resources::SetRoot(_saved);
    DataModule::DataModuleManager::Reset();
  }
  TableRoot(const TableRoot&) = delete;
  TableRoot& operator=(const TableRoot&) = delete;

  static std::filesystem::path Folder(const std::string& fixture) {
    return std::filesystem::path(TIPTOE_TEST_FIXTURES) / "tables" / fixture;
  }

 private:
  std::filesystem::path _saved;
};
