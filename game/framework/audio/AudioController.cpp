/*
 * Plays effects and music by looking names up in a clip table and driving the audio sources. An
 * effect goes from its name through Find to a one-shot on the effects source, provided effects are
 * switched on. Music uses a single source whose clip, mute, paused and playing states together
 * decide whether a request starts, resumes or merely adjusts the track. Volume fades are tweens
 * targeting that source, so they are killed through its address before another fade begins. Starts
 * that can be heard are reported through Played.
 */
#include "game/framework/audio/AudioController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/audio/SoundConstants.h"
#include "game/framework/audio/SoundExtensions.h"
#include "game/meta/GameOptions.h"

std::vector<SoundInfo> AudioController::GameSoundInfos() {
  // Levels chosen by ear against each other: frequent sounds (hits) quieter than rare ones.
  return {
      {"button_click", "button_click", 0.8f},       {"get_star", "get_star", 0.9f},
      {"zombie_die", "zombie_die", 0.8f},           {"monster_hit", "monster_hit", 0.45f},
      {"laser", "laser", 0.6f},                     {"game_win", "game_win", 1.0f},
      {"game_lose", "game_lose", 1.0f},             {"game_start", "game_start", 0.9f},
      {"game_star_ghost", "game_star_ghost", 0.9f}, {"game_start_zombies", "game_start_zombies", 0.9f},
      {"confirm_revive", "confirm_revive", 0.9f},   {"bomb_line_prop", "bomb_line_prop", 0.9f},
      {"dialog_close", "dialog_close", 0.7f},       {"wood_die", "wood_die", 0.8f},
      {"bomb_die", "bomb_die", 0.9f},               {SoundConstants::HomeBGM, SoundConstants::HomeBGM, 0.6f},
      {SoundConstants::GameBGM, SoundConstants::GameBGM, 0.5f},
  };
}

void AudioController::Awake() {
  // A table filled in before Awake is kept; the built-in one only replaces an empty table.
  if (soundInfos.empty()) soundInfos = GameSoundInfos();
  if (GameOptions::Instance().IsMusicOn() && !backgroundMusic.clip().empty()) StartMusic();
}

void AudioController::OnDestroy() {
  // The fade tween writes to a source that is a member of this object, so it must end before the
  // object does. The manager itself may already be gone, hence Find and the null check.
  if (eng::TweenManager* tm = eng::TweenManager::Find()) tm->Kill(&backgroundMusic);
  backgroundMusic.Stop();
  MonoSingleton<AudioController>::OnDestroy();
}

const SoundInfo* AudioController::Find(const std::string& name) const {
  // With duplicate ids the first entry wins. The returned pointer points into soundInfos, so it
  // must not be kept across a change to the table.
  for (const SoundInfo& info : soundInfos)
    if (info.id == name) return &info;
  return nullptr;
}

void AudioController::PlaySound(const std::string& name) {
  if (!GameOptions::Instance().IsSoundEffectsOn()) return;
  const SoundInfo* info = Find(name);
  if (!info) return;
  PlaySound(soundEffect, info->audioClip, info->clipVolume);
  Played(name);
}

void AudioController::PlaySound(eng::AudioSource& source, const std::string& clip, float volume) {
  if (!clip.empty()) source.PlayOneShot(clip, volume);
}

void AudioController::StopSoundEffect() { soundEffect.Stop(); }

void AudioController::PauseSoundEffect() { soundEffect.Pause(); }

void AudioController::MuteSound(bool muted) { eng::Engine::Service<eng::Audio>().SetMasterVolume(muted ? 0 : 1); }

void AudioController::PlayBackgroundMusic(const std::string& name, float soundValue, bool isFadeIn) {
  // The entry supplies only the clip here; the volume comes from soundValue, not from clipVolume.
  if (const SoundInfo* info = Find(name)) PlayBackgroundMusicClip(info->audioClip, soundValue, isFadeIn);
}

void AudioController::PlayBackgroundMusicClip(const std::string& clip, float soundValue, bool isFadeIn) {
  if (clip.empty()) return;
  backgroundMusic.SetMute(!GameOptions::Instance().IsMusicOn());
  if (isFadeIn) {
    backgroundMusic.SetClip(clip);
    // An earlier fade left running would write the volume at the same time as the new one.
    eng::Engine::Service<eng::TweenManager>().Kill(&backgroundMusic);
    SoundExtensions::PlayWithFadeIn(backgroundMusic, soundValue, kMusicFadeSeconds);
    // The fade-in helper calls Play itself, bypassing StartMusic, so the start is reported here.
    if (!backgroundMusic.mute()) Played(clip);
    return;
  }
  backgroundMusic.SetVolume(soundValue);
  // Asking again for the track that is already playing changes its volume without restarting or
  // reporting it.
  if (backgroundMusic.clip() != clip) {
    backgroundMusic.SetClip(clip);
    StartMusic();
  } else if (backgroundMusic.isPaused()) {
    backgroundMusic.UnPause();
  } else if (!backgroundMusic.isPlaying()) {
    StartMusic();
  }
}

void AudioController::StartMusic() {
  backgroundMusic.Play();
  if (!backgroundMusic.mute()) Played(backgroundMusic.clip());
}

void AudioController::MuteBackgroundMusic(bool muted) {
  // Read before the change, so that unmuting a playing track can be told from a call that changes
  // nothing; only the former is reported.
  const bool wasMuted = backgroundMusic.mute();
  if (muted != wasMuted) backgroundMusic.SetMute(muted);
  // A track held for a video stays held until the video ends.
  if (muted || backgroundMusic.clip().empty() || backgroundMusic.isPaused()) return;
  if (!backgroundMusic.isPlaying()) StartMusic();
  else if (wasMuted) Played(backgroundMusic.clip());
}

void AudioController::BackgroundMusicFadeDown() {
  eng::Engine::Service<eng::TweenManager>().Kill(&backgroundMusic);
  SoundExtensions::StopWithFadeOut(backgroundMusic, 0, kMusicFadeSeconds);
}

// Holds the track instead of ending it, so ResumeBackgroundMusic can continue from the same
// position.
void AudioController::StopBackgroundMusic() { backgroundMusic.Pause(); }

void AudioController::PauseBackgroundMusic() { backgroundMusic.Pause(); }

void AudioController::ResumeBackgroundMusic() {
  if (!GameOptions::Instance().IsMusicOn()) return;
  if (backgroundMusic.clip().empty()) {
    PlayBackgroundMusic(SoundConstants::GameBGM, 1, true);
    return;
  }
  // Unmuted first because StartMusic reports the clip only when the source is not muted.
  backgroundMusic.SetMute(false);
  if (backgroundMusic.isPaused()) backgroundMusic.UnPause();
  else if (!backgroundMusic.isPlaying()) StartMusic();
}
