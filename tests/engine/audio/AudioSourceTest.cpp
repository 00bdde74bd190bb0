#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

class AudioSourceTest : public EngineFixture {
 protected:
  ScopedResourceRoot root{std::filesystem::path(TIPTOE_TEST_FIXTURES) / "audio"};
  void TearDown() override {
    // The world goes first, then the cache, so clips loaded below this root do not linger into the
    // next test.
    EngineFixture::TearDown();
    AudioClip::ClearCache();
  }
};

// Without a device the source still keeps time, so game code that waits for
// a clip behaves the same in a headless run.
TEST_F(AudioSourceTest, SilentSourceKeepsPlayingStateAndTime) {
  world->AddSystem<AudioSystem>(false);
  auto clip = AudioClip::Load("Audio/Clips/Tick");  // 0.1 s
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), 0.1f, 1e-4f);
  GameObject* go = GameObject::Create("Speaker");
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(clip);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Step(3, 0.02f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.06f, 1e-4f);
  // Six frames make 0.12 s, which is past the 0.1 s clip.
  Step(3, 0.02f);
  EXPECT_FALSE(source->isPlaying()) << "a clip that does not loop ends after its length";

  source->SetLoop(true);
  source->Play();
  // Ten frames last 0.2 s, twice the clip, so without the loop flag the source would have ended by
  // now.
  Step(10, 0.02f);
  EXPECT_TRUE(source->isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(source->isPlaying()) << "switching the object off stops it";
}

// The silent driver opens no mixer (its thread would make every exit wait);
// the game sees the same as with no device at all, and no warning is logged.
TEST_F(AudioSourceTest, SilentDriverOpensNoDevice) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  LogCapture log;
  auto* audio = world->AddSystem<AudioSystem>(true);
  if (before) SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else SDL_setenv("SDL_AUDIODRIVER", "", 1);
  EXPECT_FALSE(audio->hasDevice());
  EXPECT_FALSE(log.Contains("no sound device"));
  auto clip = AudioClip::Load("Audio/Clips/Tick");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Chunk(), nullptr) << "no mixer copy is made without a device";
}

// A real device (SDL's file-writing driver, so the test needs no sound card)
// goes through the mixer loaded on demand: the clip gets its mixer copy, plays
// on a channel, pauses, and stops again.
TEST_F(AudioSourceTest, AnOpenDevicePlaysThroughTheMixer) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  const std::string out = (std::filesystem::path(::testing::TempDir()) / "tiptoe-audio.raw").string();
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  LogCapture log;
  auto* audio = world->AddSystem<AudioSystem>(true);
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  ASSERT_TRUE(audio->hasDevice()) << "no device opened";
  EXPECT_FALSE(log.Contains("no sound device"));
  auto clip = AudioClip::Load("Audio/Clips/Tick");
  ASSERT_NE(clip, nullptr);
  ASSERT_NE(clip->Chunk(), nullptr);
  const int channel = audio->Start(*clip, true, 0.5f, nullptr);
  ASSERT_GE(channel, 0);
  audio->SetPaused(channel, true, nullptr);
  audio->SetVolume(channel, 0.2f, nullptr);
  audio->SetMasterVolume(0.5f);
  audio->SetPaused(channel, false, nullptr);
  audio->Stop(channel, nullptr);
  EXPECT_GE(audio->Start(*clip, false, 1.f, nullptr), 0) << "a stopped channel is free again";
  EXPECT_FALSE(log.Contains("cannot take it"));
  std::filesystem::remove(out);
}

TEST_F(AudioSourceTest, MissingOrBrokenClipIsLoggedNotFatal) {
  LogCapture log;
  EXPECT_EQ(AudioClip::Load("Audio/Clips/Nothing"), nullptr);
  std::string error;
  EXPECT_EQ(AudioClip::FromWav("garbage", "RIFF\x10\0\0\0WAVEjunk", error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(log.Contains("Audio/Clips/Nothing"));
}

}  // namespace
}  // namespace tiptoe::test
