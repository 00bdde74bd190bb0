/*
 * Hands each line to the live captures and then, if level and echo allow, to stderr. Captures add
 * themselves to a shared list when constructed and leave it when destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace tiptoe {
namespace {
LogLevel gMinLevel = LogLevel::Info;
bool gEcho = true;
std::vector<LogCapture*>& Captures() {
  // Built on first use, so logging during static initialisation finds a constructed list.
  static std::vector<LogCapture*> captures;
  return captures;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  // Runs before the level and echo checks, so captures also keep lines that stderr does not get.
  for (LogCapture* capture : Captures()) capture->_lines.push_back({level, std::string(text)});
  if (level < gMinLevel || !gEcho) return;
  // The view need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetMinLevel(LogLevel level) { gMinLevel = level; }
LogLevel Log::MinLevel() { return gMinLevel; }
void Log::SetEcho(bool echo) { gEcho = echo; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& captures = Captures();
  // Removal is by address, so captures may end in any order.
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const LogLine& line : _lines)
    if (line.level == level) out.push_back(line.text);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t LogCapture::Count(std::string_view fragment) const {
  size_t n = 0;
  for (const LogLine& line : _lines)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace tiptoe
