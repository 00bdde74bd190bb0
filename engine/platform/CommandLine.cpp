/*
 * Checks a command line against a list of declared flags and keeps the accepted values as text.
 * Flags have to be declared before parsing, because the kind of a flag decides whether it takes a
 * value and how that value is checked. The getters convert the stored text on each call and return
 * the caller's fallback when the flag was not given.
 */
#include "engine/platform/CommandLine.h"

#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace tiptoe {

void CommandLine::Add(std::string name, Kind kind, std::string valueName, std::string help) {
  assert(!Find(name) && "flag declared twice");
  _flags.push_back({std::move(name), kind, std::move(valueName), std::move(help)});
}

const CommandLine::Flag* CommandLine::Find(const std::string& name) const {
  for (const Flag& f : _flags)
    if (f.name == name) return &f;
  return nullptr;
}

bool CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool inlineValue = false;
    if (arg.rfind("--", 0) != 0) {
      error = "unexpected argument \"" + arg + "\" (flags start with --; see --help)";
      return false;
    }
    std::string name = arg.substr(2);
    // Splits at the first '=' only, so "--out=a=b" gives the name "out" and the value "a=b".
    // "--out=" counts as an inline value that is empty: it is refused below and does not take the
    // next argument.
    if (size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const Flag* flag = Find(name);
    if (!flag) {
      error = "unknown flag --" + name + " (see --help)";
      return false;
    }
    if (flag->kind == Kind::Switch) {
      if (inlineValue) {
        error = "--" + name + " takes no value";
        return false;
      }
      _values[name] = std::string(1, '1');  // (not = "1": GCC 12 warns falsely on that)
      continue;
    }
    if (!inlineValue) {
      if (i + 1 >= argc) {
        error = "--" + name + " needs a value " + flag->valueName;
        return false;
      }
      // Taken whatever it looks like, so "--seed -5" works; the increment keeps the loop from
      // reading the value as a flag.
      value = argv[++i];
    }
    // strtol and strtod set errno on a range error but do not clear it on success; a stale ERANGE
    // would refuse a good number.
    errno = 0;
    char* end = nullptr;
    if (flag->kind == Kind::Int) {
      long v = std::strtol(value.c_str(), &end, 10);
      // The end pointer catches trailing text such as "12x". The bounds matter where long has 64
      // bits, since GetInt narrows to int.
      if (value.empty() || *end != '\0' || errno == ERANGE || v < -2147483647L || v > 2147483647L) {
        error = "--" + name + " needs a whole number, not \"" + value + "\"";
        return false;
      }
    } else if (flag->kind == Kind::Float) {
      double v = std::strtod(value.c_str(), &end);
      if (value.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
        error = "--" + name + " needs a number, not \"" + value + "\"";
        return false;
      }
    } else if (value.empty()) {
      error = "--" + name + " needs a non-empty " + flag->valueName;
      return false;
    }
    // When a flag is repeated, the last value wins. Values stored before a later bad argument stay
    // stored.
    _values[name] = value;
  }
  return true;
}

std::string CommandLine::Help(const std::string& program) const {
  std::string out = "usage: " + program + " [flags]\n";
  for (const Flag& f : _flags) {
    std::string left = "  --" + f.name + (f.kind == Kind::Switch ? "" : " " + f.valueName);
    if (left.size() < 26) left.resize(26, ' ');
    out += left + " " + f.help + "\n";
  }
  return out;
}

int CommandLine::GetInt(const std::string& name, int fallback) const {
  assert(Find(name) && "GetInt of a flag never declared");
  auto it = _values.find(name);
  return it == _values.end() ? fallback : static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}
float CommandLine::GetFloat(const std::string& name, float fallback) const {
  assert(Find(name) && "GetFloat of a flag never declared");
  auto it = _values.find(name);
  return it == _values.end() ? fallback : static_cast<float>(std::strtod(it->second.c_str(), nullptr));
}
std::string CommandLine::GetText(const std::string& name, const std::string& fallback) const {
  assert(Find(name) && "GetText of a flag never declared");
  auto it = _values.find(name);
  return it == _values.end() ? fallback : it->second;
}

}  // namespace tiptoe
