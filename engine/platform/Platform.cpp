/*
 * Answers the game's questions about time, language, random numbers, data folder and browser from
 * one shared state. A value or function set there takes precedence; otherwise the machine is asked
 * through the C++ library or SDL. The language and the data folder are remembered once found,
 * while the time is read anew on each call. The calendar arithmetic treats local time as a plain
 * count of seconds, with no time zone or daylight saving involved.
 */
#include "engine/platform/Platform.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/Log.h"

namespace tiptoe {
namespace {

// An empty clock, language, dataDir or opener means that the real machine is asked.
struct State {
  std::function<LocalDateTime()> clock;
  std::optional<SystemLanguage> language;
  RandomSource random;
  std::filesystem::path dataDir;
  std::function<bool(const std::string&)> opener;
};

State& S() {
  static State state;
  return state;
}

LocalDateTime SystemNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
          static_cast<int>(ms)};
}

// Chinese is split by country, and without a known country it counts as simplified. An empty
// language gives Unknown, an unlisted one Other.
SystemLanguage FromLocaleName(std::string_view lang, std::string_view country) {
  auto is = [&](std::string_view code) { return lang == code; };
  if (is("zh")) {
    if (country == "TW" || country == "HK" || country == "MO") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  if (is("en")) return SystemLanguage::English;
  if (is("ja")) return SystemLanguage::Japanese;
  if (is("ko")) return SystemLanguage::Korean;
  if (is("fr")) return SystemLanguage::French;
  if (is("de")) return SystemLanguage::German;
  if (is("it")) return SystemLanguage::Italian;
  if (is("pt")) return SystemLanguage::Portuguese;
  if (is("es")) return SystemLanguage::Spanish;
  if (is("ru")) return SystemLanguage::Russian;
  return lang.empty() ? SystemLanguage::Unknown : SystemLanguage::Other;
}

SystemLanguage SystemDeviceLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return SystemLanguage::Unknown;
  SystemLanguage result = SystemLanguage::Unknown;
  // Only the first entry, the user's most preferred locale, counts. The country may be null, hence
  // the empty text in its place.
  if (locales[0].language)
    result = FromLocaleName(locales[0].language, locales[0].country ? locales[0].country : "");
  SDL_free(locales);
  return result;
}

}  // namespace

// Civil-date arithmetic after H. Hinnant's days_from_civil.
int64_t LocalDateTime::DaysSinceEpoch() const {
  // The year is taken to begin in March, which puts the leap day at its very end. 1970-01-01 thus
  // belongs to year 1969, as month 10 counted from March = 0.
  int y = year - (month <= 2 ? 1 : 0);
  // An era is 400 years, or 146097 days. Taking off 399 rounds negative years down, so year -1
  // falls in era -1 as its year 399.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  unsigned mp = static_cast<unsigned>(month + (month > 2 ? -3 : 9));
  // (153 * mp + 2) / 5 is the number of days before month mp: 0, 31, 61, 92 and so on from March.
  unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(day) - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day count from 0000-03-01 to 1970-01-01. For 1970-01-01 itself era is 4 and doe
  // 135080, so 584388 + 135080 - 719468 gives 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int LocalDateTime::DayOfWeek() const {
  int64_t z = DaysSinceEpoch();
  // Day 0 was a Thursday, hence + 4. The second branch keeps the remainder from spoiling earlier
  // days: -4 gives 0 (Sunday), -5 gives 6 (Saturday).
  return static_cast<int>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);
}

double LocalDateTime::SecondsSinceEpoch() const {
  return static_cast<double>(DaysSinceEpoch()) * 86400.0 + hour * 3600.0 + minute * 60.0 + second +
         millisecond / 1000.0;
}

LocalDateTime LocalDateTime::FromSecondsSinceEpoch(double seconds) {
  int64_t whole = static_cast<int64_t>(std::floor(seconds));
  // Rounds down for times before 1970 too: -1 second is day -1 with 86399 seconds left, 23:59:59
  // on 1969-12-31.
  int64_t z = whole >= 0 ? whole / 86400 : (whole - 86399) / 86400;
  int64_t secs = whole - z * 86400;
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out of doe before dividing by 365. Day 0 has doe 135080: less 92, plus 3,
  // makes 134991, and so year 369 of the era.
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = static_cast<int64_t>(yoe) + era * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Turns the month counted from March back into 1 to 12. January and February belong to the next
  // calendar year, which is why the year gains 1 below.
  unsigned m = mp < 10 ? mp + 3 : mp - 9;
  LocalDateTime t;
  t.year = static_cast<int>(y + (m <= 2 ? 1 : 0));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  t.millisecond = static_cast<int>(std::lround((seconds - std::floor(seconds)) * 1000)) % 1000;
  return t;
}

RandomSource::RandomSource(uint64_t seed) : _engine(seed) {}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so the sequence does not advance. The distribution
  // below includes its upper bound and needs a range that is not reversed.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(_engine);
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

float RandomSource::Value() {
  // 24 random bits give every float in [0, 1] on an even grid, 1 included.
  return static_cast<float>(_engine() >> 40) / static_cast<float>((1u << 24) - 1);
}

LocalDateTime Platform::Now() { return S().clock ? S().clock() : SystemNow(); }

// The first answer, even Unknown, is kept until SetDeviceLanguage or Reset, so a change of system
// language in a running game goes unnoticed.
SystemLanguage Platform::DeviceLanguage() {
  if (!S().language) S().language = SystemDeviceLanguage();
  return *S().language;
}

RandomSource& Platform::Random() { return S().random; }

// The reference is to the shared state, so its content changes with SetDataDir and Reset. Setting
// an empty path makes the next call look for the default folder again.
const std::filesystem::path& Platform::DataDir() {
  State& s = S();
  if (s.dataDir.empty()) {
    // The XDG base directory rules ignore an empty or relative XDG_DATA_HOME;
    // SDL would build "/Tiptoe/..." (or a folder below the working one) from it.
#ifndef _WIN32
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !std::filesystem::path(xdg).is_absolute())
      unsetenv("XDG_DATA_HOME");
#endif
    char* pref = SDL_GetPrefPath("Tiptoe", "Tiptoe");
    if (pref) {
      s.dataDir = pref;
      SDL_free(pref);
    } else {
      s.dataDir = std::filesystem::current_path() / "tiptoe-data";
      Log::Error(std::string("no per-user data folder (") + SDL_GetError() + "), using " + s.dataDir.string());
    }
  }
  // Runs on every call, so a folder that was set or has since been deleted is created. A failure
  // is not reported here; the path is returned all the same.
  std::error_code ec;
  std::filesystem::create_directories(s.dataDir, ec);
  return s.dataDir;
}

// An installed opener receives any address as it is; the scheme check applies to what goes to SDL.
// That check is case-sensitive and looks only at the start of the text.
bool Platform::OpenURL(const std::string& url) {
  if (S().opener) return S().opener(url);
  // Only web addresses are handed on: a content string must never start a program.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Error("OpenURL: refused a non-web address");
    return false;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

void Platform::SetClock(std::function<LocalDateTime()> clock) { S().clock = std::move(clock); }
void Platform::SetFixedTime(const LocalDateTime& t) {
  // The lambda holds its own copy of the time, so the caller's object need not live on.
  S().clock = [t] { return t; };
}
void Platform::SetDeviceLanguage(SystemLanguage language) { S().language = language; }
void Platform::SetRandomSeed(uint64_t seed) { S().random.Seed(seed); }
void Platform::SetDataDir(const std::filesystem::path& dir) { S().dataDir = dir; }
void Platform::SetUrlOpener(std::function<bool(const std::string&)> opener) { S().opener = std::move(opener); }

void Platform::Reset() {
  State& s = S();
  s.clock = nullptr;
  s.language.reset();
  // Restarts the sequence in place, so references from Random() stay valid.
  s.random.Seed(RandomSource::kDefaultSeed);
  s.dataDir.clear();
  s.opener = nullptr;
}
namespace {
const bool kStateReset = EngineStateRegistry::Add(&Platform::Reset);
}  // namespace

}  // namespace tiptoe
