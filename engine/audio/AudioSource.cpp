/*
 * Each call changes the source's own flags, then reaches the Audio service only when audio() finds
 * one, so the state holds without an engine or an output. Play marks Music and Detached sources as
 * playing, while an Effects source fires one-shots and stays unmarked. Its Stop, Pause and UnPause
 * name no clip, so they are not limited to its own sounds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenShortcuts.h"

namespace eng {

AudioSource::~AudioSource() { life_->alive = false; }

Audio* AudioSource::audio() const {
  if (output_ == Output::Detached) return nullptr;
  Engine* e = Engine::Current();
  // Service reads through the current engine without a check, so the null test must come first.
  return e ? &Engine::Service<Audio>() : nullptr;
}

void AudioSource::SetClip(const std::string& clip) {
  if (clip == clip_) return;
  if (playing_) Stop();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (output_ == Output::Music && playing_)
    if (Audio* a = audio()) a->SetMusicVolume(volume_);
}

void AudioSource::SetMute(bool muted) {
  mute_ = muted;
  if (output_ == Output::Music)
    if (Audio* a = audio()) a->SetMusicMuted(muted);
}

void AudioSource::Play() {
  if (clip_.empty()) return;
  Audio* a = audio();
  if (output_ == Output::Effects) {
    if (a && !mute_) a->PlaySound(clip_, volume_);
    return;
  }
  playing_ = true;
  paused_ = false;
  if (a) {
    a->SetMusicMuted(mute_);
    a->PlayMusic(clip_, loop, volume_);
  }
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  Audio* a = audio();
  if (!a) return;
  if (output_ == Output::Music) a->StopMusic();
  else a->StopSounds();
}

void AudioSource::Pause() {
  Audio* a = audio();
  if (output_ == Output::Effects) {
    // Set without looking at playing_, which stays false for Effects; UnPause needs it to get
    // through.
    paused_ = true;
    if (a) a->PauseSounds();
    return;
  }
  if (!playing_ || paused_) return;
  paused_ = true;
  if (a) a->PauseMusic();
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (Audio* a = audio()) {
    if (output_ == Output::Music) a->ResumeMusic();
    else a->ResumeSounds();
  }
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  if (clip.empty() || mute_) return;
  if (Audio* a = audio()) a->PlaySound(clip, volume_ * std::clamp(volumeScale, 0.0f, 1.0f));
}

Tween AudioSource::DOFade(float to, float duration) {
  // Clamping the end too keeps a fade towards 2 from reaching 1 early and waiting there.
  return DOTo([this] { return volume_; }, [this](float v) { SetVolume(v); }, std::clamp(to, 0.0f, 1.0f), duration)
      .SetTarget(this, life_);
}

}  // namespace eng
