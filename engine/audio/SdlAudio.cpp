/*
 * Plays one streamed music track and up to 16 overlapping effects through the mixer. Open brings
 * up SDL audio, the decoders and the device, and the destructor undoes this in reverse once all
 * sound is halted and freed. Effects are loaded on first use and kept in chunks_ until then, while
 * music is looked up and loaded again on each PlayMusic.
 */
#include "engine/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

namespace eng {

namespace {
constexpr int kChannels = 16;  // overlapping one-shots; a burst beyond this drops the extra ones
// Adding 0.5 rounds to the nearest step of 128: 0.7 gives 89.6, then 90.1, so 90 and not 89.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string soundFolder, std::string* error) {
  auto fail = [&](const char* what) -> std::unique_ptr<SdlAudio> {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("audio init");
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // missing decoders only mean those files will not load
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Builds the message before the shutdown calls, which could replace SDL's error text.
    auto r = fail("audio device");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return r;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(soundFolder)));
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::FindClip(const std::string& clip) const {
  if (clip.empty() || folder_.empty()) return {};
  namespace fs = std::filesystem;
  // The bare name comes first, so a clip given with its extension is found as it is.
  for (const char* ext : {"", ".ogg", ".wav", ".mp3", ".flac"}) {
    fs::path p = fs::path(folder_) / (clip + ext);
    // With an error code, a path that cannot be read counts as no file instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  std::string path = FindClip(clip);
  // Own the stream: Mix_LoadWAV leaks it when the file is not a sound it can read.
  if (SDL_RWops* rw = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb")) {
    // The 0 leaves the stream open for the close below.
    chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
  }
  // A failure is stored as null too, so later calls skip the disk.
  chunks_[clip] = chunk;
  return chunk;
}

void SdlAudio::PlayMusic(const std::string& clip, bool loop, float volume) {
  // Halted before the lookup, so a missing clip leaves silence, not the old track.
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  std::string path = FindClip(clip);
  if (path.empty()) return;
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) return;
  Mix_VolumeMusic(MixVolume(volume));
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }
void SdlAudio::PauseMusic() { Mix_PauseMusic(); }
void SdlAudio::ResumeMusic() { Mix_ResumeMusic(); }
void SdlAudio::StopMusic() { Mix_HaltMusic(); }

void SdlAudio::PlaySound(const std::string& clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  // Volume goes on the free channel before it starts, so the first samples are not too loud.
  int channel = Mix_GroupAvailable(-1);
  // All channels are taken, paused ones included.
  if (channel < 0) return;
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, chunk, 0);
}

// Here and below, -1 means every effect channel; music is not on one and plays on.
void SdlAudio::StopSounds() { Mix_HaltChannel(-1); }
void SdlAudio::PauseSounds() { Mix_Pause(-1); }
void SdlAudio::ResumeSounds() { Mix_Resume(-1); }

}  // namespace eng
