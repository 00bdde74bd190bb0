#pragma once
// A small declarative parser for the program's flags: each flag is declared
// with its kind, parsing stops at the first unknown or malformed one with a
// one-line message, and the help text is generated from the declarations.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tiptoe {

class CommandLine {
 public:
  enum class Kind { Switch, Int, Float, Text };

  /// Declares `--name`; `valueName` shows in the help ("N", "FILE").
  void Add(std::string name, Kind kind, std::string valueName, std::string help);
  /// False on the first bad argument; `error` then holds one line.
  bool Parse(int argc, const char* const* argv, std::string& error);
  /// The usage text: one line per declared flag.
  std::string Help(const std::string& program) const;

  /// True when the flag was given.
  bool Has(const std::string& name) const { return _values.count(name) > 0; }
  /// The value given for a declared flag, or `fallback` when it was not given.
  int GetInt(const std::string& name, int fallback) const;
  float GetFloat(const std::string& name, float fallback) const;
  std::string GetText(const std::string& name, const std::string& fallback = {}) const;

 private:
  struct Flag {
    std::string name;
    Kind kind;
    std::string valueName;
    std::string help;
  };
  const Flag* Find(const std::string& name) const;
  std::vector<Flag> _flags;
  std::map<std::string, std::string> _values;
};

}  // namespace tiptoe
