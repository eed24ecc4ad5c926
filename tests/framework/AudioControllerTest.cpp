/*
 * Drives an AudioController through plays, pauses, fades and switch changes, then compares the
 * result at three depths: the heard list filled by the controller's callback, the operations
 * logged by the recording device, and the state kept by eng::Audio. The depths can differ: a muted
 * loop runs in eng::Audio and on the device but is not reported as heard. Tests that need certain
 * switches store them before making the controller, so that it starts under them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/audio/SoundConstants.h"
#include "tests/framework/AudioFixture.h"

namespace {
using Strings = std::vector<std::string>;
class AudioControllerTest : public AudioFixture {};
const std::string kGame = SoundConstants::GameBGM;
const std::string kHome = SoundConstants::HomeBGM;
}  // namespace

TEST_F(AudioControllerTest, TheSwitchesDecideWhatIsHeard) {
  struct Case {
    bool music, sound;
    Strings heard;
  };
  const Case cases[] = {
      {true, true, {kGame, "monster_hit"}},
      {true, false, {kGame}},
      {false, true, {"monster_hit"}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", sound " + (c.sound ? "on" : "off"));
    StoreSwitches(c.music, c.sound);
    // Both logs outlive a case, so what the previous one played would otherwise count in this one.
    heard.clear();
    device->Clear();
    AudioController* a = MakeController();
    SoundHelper::PlayGameBGM();
    SoundHelper::MonsterHit();
    // The effect throttles read this clock. Without the step the next case would ask for the same
    // effect at the same moment and could be held back.
    nowMs += 1000;
    EXPECT_EQ(heard, c.heard);
    // Effects are treated unlike music: with sound off they do not reach the device at all.
    EXPECT_EQ(device->sounds().empty(), !c.sound);
    // With music off the loop still runs, muted at the device, so switching music on is heard at once.
    EXPECT_EQ(a->backgroundMusic.mute(), !c.music);
    EXPECT_EQ(audio->musicMuted(), !c.music);
    EXPECT_EQ(audio->music(), kGame);
    eng::Destroy(controllerObject);
    // One frame passes after Destroy, so the next case does not make its controller in the same
    // frame.
    engine->Frame(0.02f);
  }
}

TEST_F(AudioControllerTest, StoppingEffectsLeavesThePlayersSoundSwitchAlone) {
  AudioController* a = MakeController();
  a->StopSoundEffect();
  a->PauseSoundEffect();
  EXPECT_EQ(device->ops(), (Strings{"StopSounds", "PauseSounds"}));
  // Neither the cached option nor the stored one changed: effects still sound, now and after a restart.
  EXPECT_EQ(CPlayerPrefs::GetInt(GameOptions::SfxOptionKey, 1), 1);
  // The read above falls back to 1 when nothing is stored, so only this check shows that no value
  // was written.
  EXPECT_FALSE(eng::Preferences::Instance().HasKey(GameOptions::SfxOptionKey));
  Restart();
  EXPECT_TRUE(GameOptions::Instance().IsSoundEffectsOn());
  device->Clear();
  // This controller was made before the restart and still has to let the effect through.
  a->PlaySound("laser");
  EXPECT_EQ(device->sounds(), (Strings{"laser"}));
}

TEST_F(AudioControllerTest, TheSameLoopWithoutFadeOnlyChangesItsVolume) {
  AudioController* a = MakeController();
  a->PlayBackgroundMusic(kGame, 1, false);
  a->PlayBackgroundMusic(kGame, 0.4f, false);
  // MusicOps leaves volume changes out, so one entry means the second call did not start the loop
  // again; the new level shows in musicVolume.
  EXPECT_EQ(MusicOps(), (Strings{"PlayMusic:" + kGame}));
  EXPECT_FLOAT_EQ(device->musicVolume(), 0.4f);
  // Another loop starts from its beginning.
  a->PlayBackgroundMusic(kHome, 1, false);
  EXPECT_EQ(device->music(), kHome);
  EXPECT_EQ(heard, (Strings{kGame, kHome}));
}

TEST_F(AudioControllerTest, HeldMusicGoesOnWhereItStopped) {
  AudioController* a = MakeController();
  SoundHelper::PlayGameBGM();
  SoundHelper::StopBGM();
  EXPECT_FALSE(audio->musicPlaying());
  SoundHelper::PlayGameBGM();  // the same loop, paused: goes on, no restart and no fade
  EXPECT_TRUE(audio->musicPlaying());
  a->StopBackgroundMusic();  // a video starts
  a->ResumeBackgroundMusic();  // and closes
  // StopBGM and StopBackgroundMusic both reach the device as a pause, which keeps the position.
  // Pause and resume carry no clip name, hence the bare colon.
  EXPECT_EQ(MusicOps(), (Strings{"PlayMusic:" + kGame, "PauseMusic:", "ResumeMusic:", "PauseMusic:", "ResumeMusic:"}));
  EXPECT_TRUE(audio->musicPlaying());
  // Full volume right after the resume, with no frame run, shows that no fade from zero began.
  EXPECT_FLOAT_EQ(a->backgroundMusic.volume(), 1);
}

TEST_F(AudioControllerTest, ResumeAfterAVideo) {
  struct Case {
    const char* name;
    bool music;
    bool startLoop;
    // Music operations expected in order. With music off the loop is still started and paused, but
    // the resume adds nothing. With no loop started, the stop logs nothing and the resume itself
    // starts the game music.
    Strings ops;
  };
  const Case cases[] = {
      {"music off: nothing", false, true, {"PlayMusic:" + kGame, "PauseMusic:"}},
      {"music on: goes on", true, true, {"PlayMusic:" + kGame, "PauseMusic:", "ResumeMusic:"}},
      {"no loop yet: the game music fades in", true, false, {"PlayMusic:" + kGame}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreSwitches(c.music, true);
    device->Clear();
    AudioController* a = MakeController();
    if (c.startLoop) a->PlayBackgroundMusic(kGame, 1, false);
    a->StopBackgroundMusic();
    a->ResumeBackgroundMusic();
    EXPECT_EQ(MusicOps(), c.ops);
    eng::Destroy(controllerObject);
    engine->Frame(0.02f);
  }
}

TEST_F(AudioControllerTest, FadesRiseAndFallOnGameTime) {
  AudioController* a = MakeController();
  a->PlayBackgroundMusic(kHome, 0.8f, true);
  EXPECT_FLOAT_EQ(a->backgroundMusic.volume(), 0);
  engine->RunFrames(75, 0.02f);  // 1.5 s of 3
  // The bounds are loose, so the test holds whatever curve the fade follows between its ends.
  EXPECT_GT(a->backgroundMusic.volume(), 0.1f);
  EXPECT_LT(a->backgroundMusic.volume(), 0.8f);
  // Brings the total to 155 frames, 3.1 s, just past the 3 s fade, so the target must be reached
  // exactly.
  engine->RunFrames(80, 0.02f);
  EXPECT_FLOAT_EQ(a->backgroundMusic.volume(), 0.8f);
  a->BackgroundMusicFadeDown();
  engine->RunFrames(160, 0.02f);
  EXPECT_FLOAT_EQ(a->backgroundMusic.volume(), 0);
  EXPECT_TRUE(audio->musicPlaying());  // faded down, still playing
  EXPECT_FLOAT_EQ(device->musicVolume(), 0);
}

TEST_F(AudioControllerTest, TheMusicSwitchMutesAndUnmutesTheLoop) {
  StoreSwitches(false, true);
  AudioController* a = MakeController(kHome);
  EXPECT_TRUE(MusicOps().empty());  // music off: the scene's loop is not started
  // The settings switch the music on: the loop is heard at once.
  GameOptions::Instance().SetIsMusicOn(true);
  // Setting the option does not by itself tell the controller; the caller passes the change on
  // with the opposite sense, on meaning not muted.
  a->MuteBackgroundMusic(false);
  EXPECT_TRUE(audio->musicPlaying());
  EXPECT_EQ(heard, (Strings{kHome}));
  GameOptions::Instance().SetIsMusicOn(false);
  a->MuteBackgroundMusic(true);
  EXPECT_TRUE(audio->musicMuted());
  // The fallback is 1, so a 0 here must have been stored. The effects option keeps the 1 that
  // StoreSwitches wrote.
  EXPECT_EQ(CPlayerPrefs::GetInt(GameOptions::MusicOptionKey, 1), 0);
  EXPECT_EQ(CPlayerPrefs::GetInt(GameOptions::SfxOptionKey, 1), 1);
}

TEST_F(AudioControllerTest, MuteSoundSilencesEverythingThroughTheListener) {
  AudioController* a = MakeController();
  a->MuteSound(true);
  // The master volume is what changes, and it returns to 1 afterwards.
  EXPECT_FLOAT_EQ(audio->masterVolume(), 0);
  a->MuteSound(false);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 1);
}

TEST_F(AudioControllerTest, TheClipTableHoldsEveryNameOnce) {
  AudioController* a = MakeController();
  std::vector<std::string> ids;
  for (const SoundInfo& info : a->soundInfos) {
    EXPECT_FALSE(info.audioClip.empty()) << info.id;
    EXPECT_GT(info.clipVolume, 0) << info.id;
    EXPECT_LE(info.clipVolume, 1) << info.id;
    // Counted before the id is added, so a repeated name fails at its second entry.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), info.id), 0) << info.id;
    ids.push_back(info.id);
  }
  a->PlaySound("monster_hit");
  // Making a controller without scene music logs no call, so the single entry is the effect. The
  // assert also guards the index below.
  ASSERT_EQ(device->calls().size(), 1u);
  EXPECT_FLOAT_EQ(device->calls()[0].volume, a->Find("monster_hit")->clipVolume);
}
