#pragma once
// Levelled log. Lines go to stderr (or a sink a test installs). Texts are kept
// byte for byte: the game's own lines carry fixed wording other code and tests
// rely on, in UTF-8.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tiptoe {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  /// One line at that level (no newline needed).
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  /// Sends a line to every open capture and, when echo is on, to stderr.
  static void Write(LogLevel level, std::string_view text);

  /// Lines below this level are dropped before they reach stderr or a capture.
  static void SetMinLevel(LogLevel level);
  /// The level set by SetMinLevel (Debug at start).
  static LogLevel MinLevel();
  /// When false nothing is printed (captures still see every line).
  static void SetEcho(bool echo);
};

/// Collects every line written while it lives (nested captures all see them).
/// Tests use it to assert the exact texts the game logs.
class LogCapture {
 public:
  /// Starts collecting; stops when destroyed.
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Every line seen so far, in order.
  const std::vector<LogLine>& Lines() const { return _lines; }
  /// Lines of exactly this level.
  std::vector<std::string> Texts(LogLevel level) const;
  /// True when some line of any level contains `fragment`.
  bool Contains(std::string_view fragment) const;
  /// How many lines contain `fragment`.
  size_t Count(std::string_view fragment) const;
  /// Forgets the lines seen so far.
  void Clear() { _lines.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> _lines;
};

}  // namespace tiptoe
