/*
 * Appends each request to one list in call order, from which ops() and sounds() build their
 * answers. The last track and music volume are kept apart from it, so they survive Clear().
 */
#include "engine/audio/RecordingAudio.h"

namespace eng {

void RecordingAudio::PlayMusic(const std::string& clip, bool loop, float volume) {
  calls_.push_back({"PlayMusic", clip, volume, loop});
  music_ = clip;
  musicVolume_ = volume;
}

void RecordingAudio::SetMusicVolume(float volume) {
  calls_.push_back({"SetMusicVolume", "", volume});
  musicVolume_ = volume;
}

void RecordingAudio::PlaySound(const std::string& clip, float volume) {
  // Leaves musicVolume_ alone, as effects have their own volume.
  calls_.push_back({"PlaySound", clip, volume});
}

std::vector<std::string> RecordingAudio::ops() const {
  std::vector<std::string> out;
  for (auto& c : calls_) out.push_back(c.op);
  return out;
}

std::vector<std::string> RecordingAudio::sounds() const {
  std::vector<std::string> out;
  for (auto& c : calls_)
    if (c.op == "PlaySound") out.push_back(c.clip);
  return out;
}

}  // namespace eng
