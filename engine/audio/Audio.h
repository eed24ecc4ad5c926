#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Life.h"
#include "engine/tween/Tween.h"

namespace eng {

// The game's sound: one music track and one-shot effects, by clip name. Reached as
// Engine::Service<Audio>(); silent until Open finds a sound device (or a test sets a backend).
// Keeps the logical state (track, volumes, mute and pause flags) itself, so the game reads the
// same answers whether a device exists or not.
class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the sound device with clips read from soundFolder. Without a device the game runs
  // silent: returns false, logs why once, and every call below still works.
  bool Open(const std::string& soundFolder);
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  template <class T>
  T* backendAs() { return dynamic_cast<T*>(backend_.get()); }

  // Music. PlayMusic always starts the track from its beginning.
  void PlayMusic(const std::string& clip, bool loop = true, float volume = 1);
  void RestartMusic();  // the current track from its beginning, unpaused
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();
  void SetMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  // Tweens the music volume (scaled time, the tween defaults), replacing a fade still running.
  // The fade's target is this Audio: TweenManager::Kill(&audio) stops it.
  Tween FadeMusic(float to, float duration);
  // A muted track plays on at volume 0.
  void SetMusicMuted(bool muted);
  bool musicMuted() const { return musicMuted_; }
  const std::string& music() const { return music_; }
  bool musicPlaying() const { return !music_.empty() && !musicStopped_ && !musicPaused_ && !allPaused_; }
  bool musicPaused() const { return musicPaused_; }

  // One-shot effects; dropped (not queued) while muted or while everything is paused.
  void PlaySound(const std::string& clip, float volume = 1);
  void SetSoundsMuted(bool muted) { soundsMuted_ = muted; }
  bool soundsMuted() const { return soundsMuted_; }
  void StopSounds();
  void PauseSounds();
  void ResumeSounds();

  // Everything together: the master volume scales music and effects; PauseAll holds both until
  // ResumeAll, which leaves alone what was paused on its own.
  void SetMasterVolume(float volume);
  float masterVolume() const { return master_; }
  void PauseAll();
  void ResumeAll();
  bool allPaused() const { return allPaused_; }

 private:
  float EffectiveMusicVolume() const { return musicMuted_ ? 0 : musicVolume_ * master_; }

  std::unique_ptr<AudioBackend> backend_;
  LifeToken life_ = std::make_shared<LifeFlag>();
  std::string music_;
  bool musicLoop_ = true;
  float musicVolume_ = 1;
  float master_ = 1;
  bool musicMuted_ = false;
  bool musicPaused_ = false;
  bool musicStopped_ = true;
  bool soundsMuted_ = false;
  bool soundsPaused_ = false;
  bool allPaused_ = false;
};

}  // namespace eng
