#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Headless backend that writes down what reached the device, for tests and the simulator.
class RecordingAudio : public AudioBackend {
 public:
  struct Call {
    std::string op;    // "PlayMusic", "SetMusicVolume", "PauseMusic", … as the method names
    std::string clip{};  // PlayMusic and PlaySound only
    float volume = 0;  // PlayMusic, SetMusicVolume and PlaySound
    bool loop = false; // PlayMusic
  };

  const char* name() const override { return "recording"; }
  void PlayMusic(const std::string& clip, bool loop, float volume) override;
  void SetMusicVolume(float volume) override;
  void PauseMusic() override { calls_.push_back({"PauseMusic"}); }
  void ResumeMusic() override { calls_.push_back({"ResumeMusic"}); }
  void StopMusic() override { calls_.push_back({"StopMusic"}); }
  void PlaySound(const std::string& clip, float volume) override;
  void StopSounds() override { calls_.push_back({"StopSounds"}); }
  void PauseSounds() override { calls_.push_back({"PauseSounds"}); }
  void ResumeSounds() override { calls_.push_back({"ResumeSounds"}); }

  const std::vector<Call>& calls() const { return calls_; }
  // The operations alone, in order.
  std::vector<std::string> ops() const;
  // Clips of the one-shot effects played, in order.
  std::vector<std::string> sounds() const;
  // The last track started, and the volume the device was last given for music.
  const std::string& music() const { return music_; }
  float musicVolume() const { return musicVolume_; }
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  std::string music_;
  float musicVolume_ = 0;
};

}  // namespace eng
