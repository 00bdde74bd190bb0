// tablecheck <resources root> [--all]: loads the seventeen configuration tables
// from <root>/Json/ and cross-checks them. Prints the first problem (every
// problem with --all) and exits 1, or prints "tables ok" and exits 0.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/DataModule/TableContentCheck.h"

int main(int argc, char** argv) {
  const bool all = argc == 3 && std::string(argv[2]) == "--all";
  if (argc != 2 && !all) {
    std::cerr << "usage: tablecheck <resources root> [--all]\n";
    return 2;
  }
  // The one line printed below is the report; the loader's own log line would repeat it.
  tiptoe::Log::SetEcho(false);
  tiptoe::Resources::SetRoot(argv[1]);

  auto& tables = *DataModule::DataModuleManager::instance();
  std::string error;
  if (!tables.LoadAllDataModule(&error)) {
    std::cout << error << "\n";
    return 1;
  }
  std::vector<std::string> problems = DataModule::TableContentCheck::Check(tables);
  if (!problems.empty()) {
    if (all) {
      for (const std::string& problem : problems) std::cout << problem << "\n";
    } else {
      std::cout << problems.front() << "\n";
      if (problems.size() > 1) std::cout << "(" << problems.size() - 1 << " more; --all lists them)\n";
    }
    return 1;
  }
  std::cout << "tables ok\n";
  return 0;
}
