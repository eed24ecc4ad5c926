#pragma once
#include <string>

#include "engine/core/Life.h"
#include "engine/tween/Tween.h"

namespace eng {

class Audio;

// A player of one clip with its own volume, mute flag, loop flag and pause, as a speaker placed in
// a scene. Its output decides what it sounds through: a Music source drives the Audio service's one
// music track, an Effects source plays its clips as overlapping one-shots, and a Detached source keeps
// its state without sounding (the device has one music track, so a second music player is silent).
// The state is the source's own: the same answers with or without a sound device.
class AudioSource {
 public:
  enum class Output { Music, Effects, Detached };

  explicit AudioSource(Output output = Output::Detached) : output_(output) {}
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  Output output() const { return output_; }

  // Changing the clip stops what was playing.
  void SetClip(const std::string& clip);
  const std::string& clip() const { return clip_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float volume() const { return volume_; }
  // A muted source plays on without sound.
  void SetMute(bool muted);
  bool mute() const { return mute_; }
  bool loop = true;
  // Kept for players that must not follow the listener (the Audio service's master volume and pause).
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;

  // The clip from its start (an Effects source: one more one-shot of it).
  void Play();
  void Stop();
  // Holds the clip where it is; UnPause goes on from there. UnPause of a source that is not paused
  // does nothing.
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }

  // One clip over whatever plays, at volume × volumeScale; silent while muted.
  void PlayOneShot(const std::string& clip, float volumeScale = 1);

  // Tweens the volume (scaled time, the tween defaults). The tween's target is this source:
  // TweenManager::Kill(&source) stops it, and it ends with the source.
  Tween DOFade(float to, float duration);

 private:
  Audio* audio() const;

  Output output_;
  std::string clip_;
  float volume_ = 1;
  bool mute_ = false;
  bool playing_ = false;
  bool paused_ = false;
  LifeToken life_ = std::make_shared<LifeFlag>();
};

}  // namespace eng
