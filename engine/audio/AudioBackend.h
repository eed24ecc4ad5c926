#pragma once
#include <string>

namespace eng {

// What the Audio service asks of a sound device. Volumes arrive already combined (track or clip
// volume × master volume, 0 when muted), in [0, 1]. Clips are named without folder or extension.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  virtual void PlayMusic(const std::string& clip, bool loop, float volume) = 0;  // from its start
  virtual void SetMusicVolume(float volume) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void StopMusic() = 0;

  virtual void PlaySound(const std::string& clip, float volume) = 0;  // one-shot, overlapping others
  virtual void StopSounds() = 0;
  virtual void PauseSounds() = 0;
  virtual void ResumeSounds() = 0;
};

}  // namespace eng
