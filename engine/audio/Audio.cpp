/*
 * Keeps the logical sound state and passes the resulting commands to a backend that is never null.
 * Music and effects each have their own pause flag, and a third flag holds everything; the backend
 * hears of a pause or resume only when the combined result changes. Music volume goes out as one
 * effective value made from track volume, master volume and mute.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"

#include "engine/audio/SdlAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

namespace eng {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

Audio::Audio() : backend_(std::make_unique<SilentAudio>()) {}

// Fades are bound to this object through life_; lowering the flag marks their target as gone.
Audio::~Audio() { life_->alive = false; }

bool Audio::Open(const std::string& soundFolder) {
  std::string error;
  auto sdl = SdlAudio::Open(soundFolder, &error);
  if (!sdl) {
    SDL_Log("No sound device (%s); playing silent.", error.c_str());
    // Also replaces a device opened earlier, so a failed reopening leaves the game silent.
    SetBackend(std::make_unique<SilentAudio>());
    return false;
  }
  SetBackend(std::move(sdl));
  return true;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudio>();
  // A new device picks up where the old one was.
  if (!music_.empty() && !musicStopped_) {
    // The backend starts the track from its beginning, so a held track has to be started first and
    // paused right after.
    backend_->PlayMusic(music_, musicLoop_, EffectiveMusicVolume());
    if (musicPaused_ || allPaused_) backend_->PauseMusic();
  }
}

void Audio::PlayMusic(const std::string& clip, bool loop, float volume) {
  music_ = clip;
  musicLoop_ = loop;
  musicVolume_ = Clamp01(volume);
  // An empty clip name means stop.
  musicStopped_ = clip.empty();
  musicPaused_ = false;
  if (clip.empty()) {
    backend_->StopMusic();
    return;
  }
  backend_->PlayMusic(music_, musicLoop_, EffectiveMusicVolume());
  // A new track clears its own pause but not PauseAll: it is started and held, ready for
  // ResumeAll.
  if (allPaused_) backend_->PauseMusic();
}

// Also works after StopMusic, which keeps the clip name, loop flag and volume.
void Audio::RestartMusic() {
  if (!music_.empty()) PlayMusic(music_, musicLoop_, musicVolume_);
}

void Audio::StopMusic() {
  if (musicStopped_) return;
  musicStopped_ = true;
  musicPaused_ = false;
  backend_->StopMusic();
}

void Audio::PauseMusic() {
  if (musicStopped_ || musicPaused_) return;
  musicPaused_ = true;
  // Under PauseAll the backend is already paused, so only the flag changes; ResumeAll then sees it
  // and leaves the music paused.
  if (!allPaused_) backend_->PauseMusic();
}

void Audio::ResumeMusic() {
  if (musicStopped_ || !musicPaused_) return;
  musicPaused_ = false;
  if (!allPaused_) backend_->ResumeMusic();
}

void Audio::SetMusicVolume(float volume) {
  volume = Clamp01(volume);
  if (volume == musicVolume_) return;
  musicVolume_ = volume;
  // While muted this sends 0, but the stored volume still changes and applies once the mute ends.
  backend_->SetMusicVolume(EffectiveMusicVolume());
}

Tween Audio::FadeMusic(float to, float duration) {
  // Two fades at once would both write the volume, so the old one goes first.
  Engine::Service<TweenManager>().Kill(this);
  return DOTo([this] { return musicVolume_; }, [this](float v) { SetMusicVolume(v); }, Clamp01(to), duration)
      .SetTarget(this, life_);
}

void Audio::SetMusicMuted(bool muted) {
  if (muted == musicMuted_) return;
  musicMuted_ = muted;
  backend_->SetMusicVolume(EffectiveMusicVolume());
}

void Audio::PlaySound(const std::string& clip, float volume) {
  // While everything is held, new effects are dropped too rather than sounding over the pause.
  if (soundsMuted_ || allPaused_ || clip.empty()) return;
  // Scaled by the master volume of this moment: 0.8 at master 0.5 plays at 0.4.
  backend_->PlaySound(clip, Clamp01(volume) * master_);
}

void Audio::StopSounds() {
  soundsPaused_ = false;
  backend_->StopSounds();
}

void Audio::PauseSounds() {
  if (soundsPaused_) return;
  soundsPaused_ = true;
  if (!allPaused_) backend_->PauseSounds();
}

void Audio::ResumeSounds() {
  if (!soundsPaused_) return;
  soundsPaused_ = false;
  if (!allPaused_) backend_->ResumeSounds();
}

void Audio::SetMasterVolume(float volume) {
  volume = Clamp01(volume);
  if (volume == master_) return;
  master_ = volume;
  backend_->SetMusicVolume(EffectiveMusicVolume());
}

void Audio::PauseAll() {
  if (allPaused_) return;
  allPaused_ = true;
  if (!musicStopped_ && !musicPaused_) backend_->PauseMusic();
  if (!soundsPaused_) backend_->PauseSounds();
}

// If the music was paused on its own before or during PauseAll, only the effects resume here.
void Audio::ResumeAll() {
  if (!allPaused_) return;
  allPaused_ = false;
  if (!musicStopped_ && !musicPaused_) backend_->ResumeMusic();
  if (!soundsPaused_) backend_->ResumeSounds();
}

}  // namespace eng
