/*
 * Carries a run's starting point through a recording and back. Begin collects the start flags,
 * seed, archive and date as named text values, and Save writes them out with the frames. On the
 * way back, Load reads the file, ReplayArguments turns the recorded flags into command line
 * arguments, and PrepareReplay restores the archive and the clock. PrepareReplay deletes the
 * archive in the current data folder, so the replay's own folder must be set before it is called.
 * Begin has to run before the game changes the archive, or the recording would hold a later state.
 */
#include "app/RunRecording.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/FlagChecks.h"
#include "engine/core/World.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "game/data/ZK_CoreData.h"

namespace tiptoe {
namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits them as four 6-bit characters. One or two bytes left
// over are padded with '=': the single byte 'A' (0x41) gives 16 and 16, so "QQ==".
std::string Base64(const std::string& bytes) {
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Collects 6 bits per character and emits a byte once 8 are waiting. For "QQ==" the two 16s make
// 1040 with 12 bits held; shifting out the 4 spare bits leaves 65, 'A'. Decoding ends at the first
// '='; a character outside the alphabet fails, with the bytes decoded so far left in the output.
bool FromBase64(const std::string& text, std::string& bytes) {
  bytes.clear();
  unsigned v = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    // strchr also finds the terminating zero, so without the test a NUL character would pass as a
    // 65th digit.
    const char* at = c ? std::strchr(kAlphabet, c) : nullptr;
    if (!at) return false;
    v = (v << 6) | static_cast<unsigned>(at - kAlphabet);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((v >> bits) & 0xff);
    }
  }
  return true;
}

std::filesystem::path ArchivePath() { return Platform::DataDir() / ZK_CoreData::kArchiveFileName; }

}  // namespace

const std::vector<std::string>& RunRecording::StartFlags() {
  static const std::vector<std::string> flags = {"level", "plot", "skill", "ad", "press", "dev", "seed"};
  return flags;
}

bool RunRecording::Load(const std::string& file, InputRecording& recording, std::string& error) {
  std::string text;
  if (!FlagChecks::ReadScript("--replay", file, text, error)) return false;
  auto parsed = InputRecording::Parse(text, error);
  if (!parsed) {
    error = "--replay: " + file + ": " + error;
    return false;
  }
  if (parsed->frames.empty()) {
    error = "--replay: " + file + " holds no frames";
    return false;
  }
  recording = std::move(*parsed);
  return true;
}

// The recorded flags are appended to the given arguments so that one ordinary parse handles both:
// a recorded level of 12 becomes "--level" "12". The archive and date entries are not start flags
// and so never get here; PrepareReplay reads those.
bool RunRecording::ReplayArguments(const std::vector<std::string>& given, const CommandLine& cl,
                                   const InputRecording& recording, std::vector<std::string>& args,
                                   std::string& error) {
  for (const char* own : {"finger", "input-script", "record", "dt"}) {
    if (cl.Has(own)) {
      error = std::string("--replay plays the recorded input and time steps; it takes no --") + own;
      return false;
    }
  }
  args = given;
  for (const std::string& flag : StartFlags()) {
    // Refused even when the recording lacks this flag, since its absence is part of how the run
    // started.
    if (cl.Has(flag)) {
      error = "--replay starts as the recording did; it takes no --" + flag;
      return false;
    }
    if (const std::string* value = recording.Start(flag)) {
      args.push_back("--" + flag);
      // dev is a switch that Begin stores with an empty value; pushing that value would add a
      // stray empty argument.
      if (flag != "dev") args.push_back(*value);
    }
  }
  return true;
}

InputRecording RunRecording::Begin(const CommandLine& cl, int seed) {
  InputRecording recording;
  for (const std::string& flag : StartFlags())
    if (cl.Has(flag)) recording.start.emplace_back(flag, flag == "dev" ? std::string() : cl.GetText(flag));
  // A window deals itself a fresh seed; the replay needs it to draw the same numbers.
  if (!cl.Has("seed")) recording.start.emplace_back("seed", std::to_string(seed));
  std::ifstream archive(ArchivePath(), std::ios::binary);
  // Without an archive file no entry is made, which a replay can tell apart from an archive that
  // was there but empty.
  if (archive) {
    std::string bytes((std::istreambuf_iterator<char>(archive)), std::istreambuf_iterator<char>());
    recording.start.emplace_back("archive", Base64(bytes));
  }
  std::ostringstream date;
  // 17 significant digits are enough for a double to come back from its text unchanged.
  date.precision(17);
  date << Platform::Now().SecondsSinceEpoch();
  recording.start.emplace_back("date", date.str());
  return recording;
}

bool RunRecording::PrepareReplay(const InputRecording& recording, std::string& error) {
  const std::filesystem::path path = ArchivePath();
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (const std::string* archive = recording.Start("archive")) {
    std::string bytes;
    if (!FromBase64(*archive, bytes)) {
      error = "--replay: the recorded archive is not base64";
      return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "--replay: cannot write the archive to " + path.string();
      return false;
    }
  }
  if (const std::string* date = recording.Start("date")) {
    char* end = nullptr;
    const double start = std::strtod(date->c_str(), &end);
    // The whole text must be a number: end stays at the start when nothing was read, and points at
    // the leftover in "12x".
    if (end == date->c_str() || *end) {
      error = "--replay: the recorded date is no number";
      return false;
    }
    // The start is captured by value because the clock is used after this function returns. Before
    // a world exists the date stands still at the start; later, a start of 1000 with 2.5 s on the
    // world's clock reads 1002.5.
    Platform::SetClock([start] {
      return LocalDateTime::FromSecondsSinceEpoch(start + (World::Exists() ? World::Current().clock().time : 0));
    });
  }
  return true;
}

bool RunRecording::Save(const InputRecording& recording, const std::string& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << recording.ToJson();
  // Closed before the check, so a failure while flushing the last buffered bytes is reported too.
  out.close();
  if (!out) {
    error = "--record: cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace tiptoe
