// levelc: turns compact level descriptions into floor templates.
//   levelc [--out DIR] [--check] FILE...
// Each FILE (a description, see game/level/LevelCompiler.h) becomes
// DIR/<name>.json (DIR defaults to the content's Level/Formal folder). With
// --check nothing is written: the program fails when a template is missing
// or differs from what its description gives.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"
#include "game/level/LevelCompiler.h"

using namespace tiptoe;

// Returns 2 for a bad command line before any file is read, 1 when at least one file failed and 0
// otherwise. A failing file is counted and skipped, so one run reports the problems of the whole
// list.
int main(int argc, char** argv) {
  std::filesystem::path out = Resources::Root() / "Level" / "Formal";
  bool check = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--help") {
      std::puts("usage: levelc [--out DIR] [--check] FILE...");
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      // A trailing --out lands here too: with no value after it, the test above fails and it falls
      // through to the flag check.
      std::fprintf(stderr, "levelc: unknown flag %s\n", arg.c_str());
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::fputs("levelc: no level descriptions given (usage: levelc [--out DIR] [--check] FILE...)\n", stderr);
    return 2;
  }
  int failures = 0;
  for (const std::string& file : files) {
    auto text = ReadFile(file);
    if (!text) {
      std::fprintf(stderr, "levelc: cannot read %s\n", file.c_str());
      ++failures;
      continue;
    }
    std::string error;
    LevelCompileStats stats;
    auto compiled = LevelCompiler::Compile(*text, file, error, &stats);
    if (!compiled) {
      std::fprintf(stderr, "levelc: %s\n", error.c_str());
      ++failures;
      continue;
    }
    // The output is named by the description's own "name", not by its file: a.json holding "name":
    // "L7" gives L7.json. Keep this after the Compile check, as the parse result is dereferenced
    // untested.
    const std::string name = JsonValue::Parse(*text, nullptr)->GetString("name");
    const std::filesystem::path target = out / (name + ".json");
    if (check) {
      auto existing = ReadFile(target);
      // The whole text is compared, so a difference in spacing alone counts as out of date.
      if (!existing || *existing != *compiled) {
        std::fprintf(stderr, "levelc: %s is %s; run levelc %s\n", target.string().c_str(),
                     existing ? "out of date" : "missing", file.c_str());
        ++failures;
      }
      continue;
    }
    // The error code is not read: if the folder can't be made, opening the file fails and the
    // stream test below reports it.
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::ofstream stream(target, std::ios::binary | std::ios::trunc);
    stream << *compiled;
    if (!stream) {
      std::fprintf(stderr, "levelc: cannot write %s\n", target.string().c_str());
      ++failures;
      continue;
    }
    std::printf("%s: %d ground, %d wall boxes, %d movers, %d markers\n", target.string().c_str(), stats.groundBoxes,
                stats.wallBoxes, stats.movers, stats.markers);
  }
  // The count is not returned itself, since an exit status keeps only 8 bits on POSIX and 256
  // failures would read as 0.
  return failures ? 1 : 0;
}
