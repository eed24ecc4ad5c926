/*
 * Checks the audio front end by what reaches its backend. Most tests install a recording backend,
 * drive Audio, then compare the logged calls and volumes with the state Audio reports. Others run
 * fades through engine frames, start SDL with an unknown or dummy driver, and look up the
 * engine-wide instance.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

using Ops = std::vector<std::string>;

// Ownership of the backend moves into audio while rec keeps a borrowed pointer for reading the
// log, so rec must not be used once a test installs another backend.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto r = std::make_unique<RecordingAudio>();
    rec = r.get();
    audio.SetBackend(std::move(r));
  }
  Audio audio;
  RecordingAudio* rec = nullptr;
};

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv below. An empty optional records that the variable was unset, which the destructor
    // restores with unsetenv rather than an empty value.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the scope; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(AudioTest, MusicVolumeMuteAndMasterReachTheDeviceCombined) {
  audio.PlayMusic("GameBackground", true, 0.8f);
  // A count of one also shows that installing the backend on an idle Audio logged nothing.
  ASSERT_EQ(rec->calls().size(), 1u);
  EXPECT_EQ(rec->calls()[0].clip, "GameBackground");
  EXPECT_TRUE(rec->calls()[0].loop);
  EXPECT_FLOAT_EQ(rec->musicVolume(), 0.8f);

  audio.SetMusicMuted(true);
  EXPECT_EQ(rec->musicVolume(), 0);
  EXPECT_TRUE(audio.musicPlaying());  // muted music plays on
  // A volume set while muted is remembered but held back from the device, then applied on
  // unmuting.
  audio.SetMusicVolume(0.5f);
  EXPECT_EQ(rec->musicVolume(), 0);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
  audio.SetMusicMuted(false);
  EXPECT_FLOAT_EQ(rec->musicVolume(), 0.5f);

  audio.SetMasterVolume(0.5f);
  // Track volume times master: 0.5 * 0.5 = 0.25. The effect below gets 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(rec->musicVolume(), 0.25f);
  audio.PlaySound("monster_hit", 0.8f);
  EXPECT_FLOAT_EQ(rec->calls().back().volume, 0.4f);

  audio.SetMusicVolume(7);  // out of range
  EXPECT_EQ(audio.musicVolume(), 1);

  rec->Clear();
  audio.SetMusicMuted(false);  // no change, no call
  // The 7 above was clamped to 1, so this sets the value already held.
  audio.SetMusicVolume(1);
  EXPECT_TRUE(rec->calls().empty());
}

// Refused effects are dropped, not queued: "get_star" and "laser" stay absent after unmuting and
// resuming, and an empty name is ignored.
TEST_F(AudioTest, EffectsAreDroppedWhileMutedOrAllPaused) {
  audio.PlaySound("button_click");
  audio.SetSoundsMuted(true);
  audio.PlaySound("get_star");
  audio.SetSoundsMuted(false);
  audio.PlaySound("");
  audio.PauseAll();
  audio.PlaySound("laser");
  audio.ResumeAll();
  audio.PlaySound("game_win");
  EXPECT_EQ(rec->sounds(), (Ops{"button_click", "game_win"}));
}

TEST_F(AudioTest, PauseResumeStopAndRestart) {
  struct Case {
    const char* name;
    std::function<void(Audio&)> act;
    Ops expect;
    // What musicPlaying() must answer after act has run.
    bool playing;
  };
  const Case cases[] = {
      {"pause twice", [](Audio& a) { a.PauseMusic(); a.PauseMusic(); }, {"PauseMusic"}, false},
      {"pause resume", [](Audio& a) { a.PauseMusic(); a.ResumeMusic(); }, {"PauseMusic", "ResumeMusic"}, true},
      // ResumeAll leaves music paused on its own paused.
      {"own pause survives ResumeAll",
       [](Audio& a) { a.PauseMusic(); a.PauseAll(); a.ResumeAll(); },
       {"PauseMusic", "PauseSounds", "ResumeSounds"}, false},
      {"all", [](Audio& a) { a.PauseAll(); a.ResumeAll(); },
       {"PauseMusic", "PauseSounds", "ResumeMusic", "ResumeSounds"}, true},
      // Resuming the track under a global pause waits for ResumeAll.
      {"resume under all", [](Audio& a) { a.PauseMusic(); a.PauseAll(); a.ResumeMusic(); },
       {"PauseMusic", "PauseSounds"}, false},
      {"stop then pause", [](Audio& a) { a.StopMusic(); a.PauseMusic(); a.ResumeMusic(); a.StopMusic(); },
       {"StopMusic"}, false},
      {"restart", [](Audio& a) { a.PauseMusic(); a.RestartMusic(); }, {"PauseMusic", "PlayMusic"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = std::make_unique<RecordingAudio>();
    RecordingAudio* log = r.get();
    Audio a;
    // The track starts before the recorder is installed, so the handover itself is logged; Clear()
    // removes it and leaves only the calls made by act.
    a.PlayMusic("HomeBackground", true, 0.6f);
    a.SetBackend(std::move(r));
    log->Clear();
    c.act(a);
    EXPECT_EQ(log->ops(), c.expect);
    EXPECT_EQ(a.musicPlaying(), c.playing);
  }
  audio.PlayMusic("GameBackground", false, 0.3f);
  // Restarting reuses the clip, loop flag and volume of the last PlayMusic.
  audio.RestartMusic();
  EXPECT_EQ(rec->calls().back().clip, "GameBackground");
  EXPECT_FALSE(rec->calls().back().loop);
  EXPECT_FLOAT_EQ(rec->calls().back().volume, 0.3f);
}

TEST_F(AudioTest, NewBackendTakesOverThePlayingTrack) {
  audio.PlayMusic("GameBackground", true, 0.5f);
  audio.PauseMusic();
  auto r = std::make_unique<RecordingAudio>();
  RecordingAudio* next = r.get();
  audio.SetBackend(std::move(r));
  // The new backend receives the track and then its pause, so switching does not make paused music
  // audible.
  EXPECT_EQ(next->ops(), (Ops{"PlayMusic", "PauseMusic"}));
  EXPECT_EQ(next->music(), "GameBackground");
  audio.SetBackend(nullptr);  // back to silence, harmlessly
  EXPECT_STREQ(audio.backend().name(), "silent");
}

TEST(AudioFadeTest, MusicFadesOnScaledTimeAndStopsWithItsAudio) {
  Engine engine;
  auto r = std::make_unique<RecordingAudio>();
  RecordingAudio* rec = r.get();
  {
    // The inner scope destroys Audio before the engine, whose tween count is read afterwards.
    Audio audio;
    audio.SetBackend(std::move(r));
    audio.PlayMusic("GameBackground", true, 0);
    audio.FadeMusic(0.8f, 3).SetEase(Ease::Linear);
    engine.RunFrames(75, 0.02f);  // 1.5 s
    // Halfway through a linear three-second fade from 0 to 0.8 gives 0.4.
    EXPECT_NEAR(rec->musicVolume(), 0.4f, 1e-4);
    audio.FadeMusic(0, 1);  // the new fade replaces the first, from where it stands
    engine.RunFrames(50, 0.02f);
    EXPECT_EQ(rec->musicVolume(), 0);
    EXPECT_TRUE(audio.musicPlaying());  // faded down, still playing

    // One frame of a one-second fade leaves it unfinished when the scope closes, so the zero count
    // below comes from Audio's destruction and not from the fade completing.
    audio.FadeMusic(1, 1);
    engine.Frame(0.02f);
  }
  engine.RunFrames(10, 0.02f);  // the Audio is gone; its fade went with it
  EXPECT_EQ(Engine::Service<TweenManager>().ActiveCount(), 0);
}

TEST(AudioDeviceTest, WithoutADeviceTheGameRunsSilent) {
  // Must be set before Open, which is expected to fail on the unknown driver and leave the silent
  // backend in place.
  ScopedEnv env("SDL_AUDIODRIVER", "no_such_driver");
  Audio audio;
  EXPECT_FALSE(audio.Open("/nonexistent"));
  EXPECT_STREQ(audio.backend().name(), "silent");
  audio.PlayMusic("GameBackground", true, 0.5f);
  audio.PlaySound("monster_hit");
  audio.PauseAll();
  audio.ResumeAll();
  EXPECT_TRUE(audio.musicPlaying());  // the state is still kept and answered
  EXPECT_EQ(audio.music(), "GameBackground");
}

TEST(AudioDeviceTest, MissingAndBrokenClipsPlayNothing) {
  ScopedEnv env("SDL_AUDIODRIVER", "dummy");
  // The process id keeps parallel test runs out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("bb_audio_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "broken.ogg") << "not a sound";
  for (int round = 0; round < 2; ++round) {  // the device closes and opens again cleanly
    std::string error;
    auto sdl = SdlAudio::Open(dir.string(), &error);
    if (!sdl) GTEST_SKIP() << "no dummy audio driver here: " << error;
    // Lookup goes by file name alone, so an undecodable clip is still found and fails only when
    // played.
    EXPECT_EQ(sdl->FindClip("broken"), (dir / "broken.ogg").string());
    EXPECT_EQ(sdl->FindClip("missing"), "");
    EXPECT_EQ(sdl->FindClip(""), "");
    Audio audio;
    audio.SetBackend(std::move(sdl));
    // Repeats cover asking again for a clip that has already failed. Nothing is asserted from here
    // on; the calls only have to return.
    for (int i = 0; i < 3; ++i) {
      audio.PlaySound("missing");
      audio.PlaySound("broken");
    }
    audio.PlayMusic("broken");
    audio.PlayMusic("missing");
    audio.SetMusicVolume(0.2f);
    audio.StopSounds();
    audio.StopMusic();
  }
  fs::remove_all(dir);
}

TEST(AudioServiceTest, EngineServiceStartsSilent) {
  Engine engine;
  Audio& audio = Engine::Service<Audio>();
  EXPECT_STREQ(audio.backend().name(), "silent");
  // Both lookups must give the same instance, or state set through one would be lost to the other.
  EXPECT_EQ(&audio, &Engine::Service<Audio>());
}

}  // namespace
