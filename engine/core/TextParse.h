#pragma once
// Small parsers for the texts of flags and typed fields, so every caller
// rejects the same things: a number must be the whole text, and a timed list
// "A@1.5,B@3" splits the same way wherever it is read.
#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

namespace tiptoe {

/// True when all of `text` (not empty) is one number of type T; `out` is
/// written only then.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

/// One entry of a timed list: `name` is the text before the last '@',
/// `seconds` the number after it, or -1 when there is no '@' or no number there.
struct TimedEntry {
  std::string_view text;
  std::string_view name;
  double seconds = -1;
  /// True when the entry carried a time.
  bool timed() const { return seconds >= 0; }
};

/// Splits "A@1.5,B@3" at its commas; an empty text gives no entries.
inline std::vector<TimedEntry> SplitTimedList(std::string_view text) {
  std::vector<TimedEntry> entries;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    TimedEntry entry;
    entry.text = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const size_t at = entry.text.rfind('@');
    entry.name = entry.text.substr(0, at);
    if (at != std::string_view::npos && !ParseWhole(entry.text.substr(at + 1), entry.seconds)) entry.seconds = -1;
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace tiptoe
