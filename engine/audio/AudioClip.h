#pragma once
// A sound loaded by resource path ("Audio/Coin" reads resources/Audio/Coin.wav)
// and cached. Its length is known whether or not a sound device is open, so
// game code timing sounds behaves the same in headless runs. The mixer's copy
// is made when a device first plays it.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace tiptoe {

class AudioClip {
 public:
  /// The clip at a resource path, loaded once; nullptr with an error line
  /// naming the file when it is missing or not a readable WAV.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  /// A clip from the bytes of a WAV file; nullptr with `error` set when unreadable.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::string bytes, std::string& error);
  /// Forgets every loaded clip (clips in use stay alive with their users).
  static void ClearCache();

  /// Keeps the WAV `bytes`; `length` in seconds, `frequency` in samples per second.
  AudioClip(std::string name, std::string bytes, float length, int frequency, int channels);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// The resource path, or the name given.
  const std::string& name() const { return _name; }
  /// Seconds.
  float length() const { return _length; }
  /// Samples per second of one channel, and the channel count.
  int frequency() const { return _frequency; }
  int channels() const { return _channels; }

  /// The mixer's copy for the open device; nullptr when there is none.
  Mix_Chunk* Chunk();
  /// Frees the mixer's copy.
  void ReleaseChunk();
  /// Frees the mixer's copies of every clip (the device is closing).
  static void ReleaseAllChunks();

 private:
  std::string _name;
  std::string _bytes;
  float _length;
  int _frequency;
  int _channels;
  Mix_Chunk* _chunk = nullptr;
  bool _chunkFailed = false;
};

}  // namespace tiptoe
