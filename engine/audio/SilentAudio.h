#pragma once
#include "engine/audio/AudioBackend.h"

namespace eng {

// No device: every request is dropped. What a machine without sound runs on.
class SilentAudio : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  void PlayMusic(const std::string&, bool, float) override {}
  void SetMusicVolume(float) override {}
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void StopMusic() override {}
  void PlaySound(const std::string&, float) override {}
  void StopSounds() override {}
  void PauseSounds() override {}
  void ResumeSounds() override {}
};

}  // namespace eng
