#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// Sound device through SDL_mixer. Clips are files in one folder, found by name with any of the
// usual extensions; a missing or unreadable file plays nothing (once looked for, never again).
class SdlAudio : public AudioBackend {
 public:
  // Null when no device opens (no sound card, or a driver that fails); `error` then says why.
  static std::unique_ptr<SdlAudio> Open(std::string soundFolder, std::string* error = nullptr);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  const char* name() const override { return "sdl"; }
  void PlayMusic(const std::string& clip, bool loop, float volume) override;
  void SetMusicVolume(float volume) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  void PlaySound(const std::string& clip, float volume) override;
  void StopSounds() override;
  void PauseSounds() override;
  void ResumeSounds() override;

  // The file a clip name stands for, or empty when there is none.
  std::string FindClip(const std::string& clip) const;

 private:
  explicit SdlAudio(std::string folder) : folder_(std::move(folder)) {}
  Mix_Chunk* Chunk(const std::string& clip);

  std::string folder_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: looked for and not usable
  Mix_Music* music_ = nullptr;
};

}  // namespace eng
