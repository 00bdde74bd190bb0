#pragma once
// What the game asks of the device: the local clock, the system language, a
// uniform random source, the private data folder and the system browser. All
// are injected here once (the composition root or a test fixture sets them) so
// tests can fix them; the defaults ask the real machine.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace tiptoe {

/// A local date and time, as the device's wall clock shows it.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  /// 0 = Sunday .. 6 = Saturday.
  int DayOfWeek() const;
  /// Days since 1970-01-01 of this calendar date (ignoring any time zone).
  int64_t DaysSinceEpoch() const;
  /// Seconds since 1970-01-01 00:00 of this local time, as if it were UTC.
  double SecondsSinceEpoch() const;
  /// The inverse of SecondsSinceEpoch (fractions become milliseconds).
  static LocalDateTime FromSecondsSinceEpoch(double seconds);
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

enum class SystemLanguage {
  Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean,
  French, German, Italian, Portuguese, Spanish, Russian, Other
};

/// Uniform draws from one seeded generator.
class RandomSource {
 public:
  /// The program's seed: every run draws the same numbers.
  static constexpr uint64_t kDefaultSeed = 0x5eed;
  /// Draws the same numbers for the same seed.
  explicit RandomSource(uint64_t seed = kDefaultSeed);
  /// Starts the sequence of `seed` afresh.
  void Seed(uint64_t seed) { _engine.seed(seed); }
  /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// Uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  /// Uniform in [0, 1].
  float Value();

 private:
  std::mt19937_64 _engine;
};

class Platform {
 public:
  /// The local wall clock, or the clock a test set.
  static LocalDateTime Now();
  /// The system's language, or the one a test set.
  static SystemLanguage DeviceLanguage();
  /// The one random source the game draws from.
  static RandomSource& Random();
  /// The application's private folder for the archive (created on demand).
  static const std::filesystem::path& DataDir();
  /// Hands a web address to the system browser; false when that failed.
  static bool OpenURL(const std::string& url);

  /// Seams for the composition root and tests; each replaces what the getter above returns.
  static void SetClock(std::function<LocalDateTime()> clock);
  static void SetFixedTime(const LocalDateTime& t);
  static void SetDeviceLanguage(SystemLanguage language);
  static void SetRandomSeed(uint64_t seed);
  static void SetDataDir(const std::filesystem::path& dir);
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
  /// Back to the real machine's clock, language and browser; seed reset.
  static void Reset();
};

}  // namespace tiptoe
