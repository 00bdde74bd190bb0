/*
 * Checks how the audio player starts, silences and recycles its sounds. Music hangs directly under
 * the player and effects under its _audioObject, and the two switches in ZK_CoreData turn each
 * group on or off. Sounds are taken from ZK_ResourcePool and go back to it when they end or are
 * replaced, so the tests watch both the _isActivate flag and the pool's idle count. The last test
 * loads the game's own sound templates instead of the fixture ones.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/audio/ZK_AudioPlayback.h"
#include "game/audio/ZK_GameData.h"
#include "game/data/ZK_CoreData.h"
#include "game/level/ZK_ResourcePool.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class ZK_AudioPlaybackTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Cleared here and again in TearDown, so clips loaded under this fixture's root and clips of
    // other tests do not mix.
    AudioClip::ClearCache();
    player = ZK_AudioPlayback::instance();
    player->Init();
  }
  void TearDown() override {
    GameFixture::TearDown();
    AudioClip::ClearCache();
  }

  /// Music objects now taken from the pool and living under the player.
  int MusicInUse() const {
    // Only direct children are looked at, which leaves out effects because they sit one level
    // deeper. The _isActivate test skips sounds that are no longer in use.
    int n = 0;
    for (int i = 0; i < player->transform()->childCount(); ++i)
      if (auto* s = player->transform()->GetChild(i)->gameObject()->GetComponent<ZK_Sound>(); s && s->_isActivate) ++n;
    return n;
  }

  // As a member it is constructed before SetUp runs and destroyed after TearDown, so the fixture
  // sounds are in force for the whole test.
  ScopedResourceRoot root{std::filesystem::path(TIPTOE_TEST_FIXTURES) / "audio"};
  PrefabRef music{"Audio/Music"}, loop{"Audio/Loop"}, tick{"Audio/Tick"};
  ZK_AudioPlayback* player = nullptr;
};

// With music off, Play2D_BGM still returns an object but leaves it inactive. Keeping it is what
// lets the switch start the same track later without another play call.
TEST_F(ZK_AudioPlaybackTest, MusicSwitchedOffStaysSilentUntilSwitchedOn) {
  ZK_CoreData::instance()->SetBGMAudioOn(false);
  ZK_Sound* bgm = player->Play2D_BGM(music, EAudioType::BGM);
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->transform()->parent(), player->transform()) << "music sits under the player, not AudioObject";
  EXPECT_FALSE(bgm->gameObject()->activeSelf());
  EXPECT_FALSE(bgm->_source->isPlaying());

  ZK_CoreData::instance()->SetBGMAudioOn(true);  // the archive's setter reaches BGMOnOff(true, true)
  EXPECT_TRUE(bgm->gameObject()->activeSelf());
  EXPECT_TRUE(bgm->_source->isPlaying());
  EXPECT_TRUE(bgm->_source->loop());

  ZK_CoreData::instance()->SetBGMAudioOn(false);
  EXPECT_FALSE(bgm->gameObject()->activeSelf());
  EXPECT_FALSE(bgm->_source->isPlaying());
}

// A loop is still created under the inactive _audioObject, so it is there when effects come back
// on. A one-shot is not kept for later: the call returns null and the object is idle in the pool
// at once.
TEST_F(ZK_AudioPlaybackTest, EffectsSwitchedOffStillPlayLoopsButNotOneShots) {
  ZK_CoreData::instance()->SetAudioOn(false);
  EXPECT_FALSE(player->_audioObject->activeSelf());
  EXPECT_EQ(player->Play2D(tick), nullptr);
  EXPECT_EQ(ZK_ResourcePool::instance()->IdleCount(tick), 1u) << "the unplayed one-shot went straight back";
  ZK_Sound* looping = player->Play2D(loop);
  ASSERT_NE(looping, nullptr);
  EXPECT_EQ(looping->transform()->parent(), player->_audioObject->transform());

  ZK_CoreData::instance()->SetAudioOn(true);
  EXPECT_TRUE(player->_audioObject->activeSelf());
  ZK_Sound* once = player->Play2D(tick);
  ASSERT_NE(once, nullptr);
  EXPECT_TRUE(once->_source->isPlaying());
  EXPECT_FALSE(once->_source->loop());
}

TEST_F(ZK_AudioPlaybackTest, OneShotGoesBackToThePoolOneFrameAfterItsClipEnds) {
  ZK_Sound* once = player->Play2D(tick);  // a 0.1 s clip
  ASSERT_NE(once, nullptr);
  EXPECT_FLOAT_EQ(once->_liveTime, 0.1f);
  // 0.1 - 6 * 0.02 = -0.02, yet the sound is still active. It is released on the seventh frame, so
  // the expiry check acts on the value left by the frame before.
  Step(6, 0.02f);  // 0.12 s counted: _liveTime is now just below zero
  EXPECT_TRUE(once->_isActivate);
  Step(1, 0.02f);
  EXPECT_FALSE(once->_isActivate);
  EXPECT_FALSE(once->gameObject()->activeSelf());
  EXPECT_EQ(ZK_ResourcePool::instance()->IdleCount(tick), 1u);
  EXPECT_EQ(player->Play2D(tick), once) << "the next play reuses it";
}

// Filling _bgm and _gift covers BGM and OpenGift; each other type listed here gives an empty
// reference.
TEST_F(ZK_AudioPlaybackTest, SoundTableHoldsOnlyTheTwoMusicTracks) {
  ZK_GameData* data = ZK_GameData::instance();
  data->_audioData._bgm = music;
  data->_audioData._gift = loop;
  for (EAudioType t : {EAudioType::None, EAudioType::Blast, EAudioType::Shoot, EAudioType::ScreenShot,
                       EAudioType::BGMSound, EAudioType::GainDiamond, EAudioType::RandomModel, EAudioType::GainModel})
    EXPECT_TRUE(data->GetAudioClip(t).empty()) << static_cast<int>(t);
  EXPECT_EQ(data->GetAudioClip(EAudioType::BGM), music);
  EXPECT_EQ(data->GetAudioClip(EAudioType::OpenGift), loop);
  EXPECT_EQ(player->Play2D_BGM(PrefabRef(), EAudioType::BGM), nullptr) << "nothing to play";
  // Null is no proof that nothing played: for OpenGift the music starts, but the caller gets no
  // handle to it. Hence the count of 1 below.
  EXPECT_EQ(player->Play2D_BGM(loop, EAudioType::OpenGift), nullptr) << "only BGM hands the music back";
  EXPECT_EQ(MusicInUse(), 1) << "but it does play";
}

// Starting a BGM track first gives back the one in use, so the number of active music objects
// stays at 1 through each switch.
TEST_F(ZK_AudioPlaybackTest, ChestRoomTwiceLeavesOneMusicObject) {
  ZK_Sound* first = player->Play2D_BGM(music, EAudioType::BGM);
  Step(3, 0.02f);
  // The track must have moved past zero here, or the final check for a restart would prove
  // nothing.
  EXPECT_GT(first->_source->time(), 0.f);
  for (int i = 0; i < 2; ++i) {
    player->Play2D_BGM(loop, EAudioType::BGM);  // the chest room opens
    EXPECT_EQ(MusicInUse(), 1);
    player->Play2D_BGM(music, EAudioType::BGM);  // and closes
    EXPECT_EQ(MusicInUse(), 1);
  }
  EXPECT_EQ(player->_bgmAudio.Get(), first) << "the pool hands the same main-track object back";
  EXPECT_FLOAT_EQ(first->_source->time(), 0.f) << "a restarted track starts from its beginning";
}

using ShippedSounds = GameFixture;

// No fixture root is installed here, so the paths resolve against the default resources. Each
// assertion prints the path, because the first broken template ends the loop.
TEST_F(ShippedSounds, EveryTemplateLoadsWithItsClip) {
  for (const char* path : {"Audio/BGM", "Audio/OpenGift", "Audio/Blast", "Audio/Shoot", "Audio/ScreenShot",
                           "Audio/GainDiamond", "Audio/RandomModel", "Audio/GainModel", "Audio/Caught"}) {
    GameObject* go = PrefabRef(path).Instantiate();
    ASSERT_NE(go, nullptr) << path;
    auto* sound = go->GetComponent<ZK_Sound>();
    ASSERT_NE(sound, nullptr) << path;
    ASSERT_NE(sound->_clip, nullptr) << path;
    EXPECT_GT(sound->_clip->length(), 0.1f) << path;
    EXPECT_NE(go->GetComponent<AudioSource>(), nullptr) << path;
  }
}

}  // namespace

}  // namespace tiptoe::test
