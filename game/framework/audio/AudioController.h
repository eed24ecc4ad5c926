#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/audio/SoundInfo.h"

// All sound of the game: the music source, the one-shot effects source, a spare source for special
// effects and the clip table. Game code reaches it through SoundHelper. The player's switches are
// GameOptions' (IsMusicOn, IsSoundEffectsOn), read at every request; nothing here writes them.
class AudioController : public MonoSingleton<AudioController> {
 public:
  using SoundInfo = ::SoundInfo;
  static constexpr float kMusicFadeSeconds = 3;

  eng::AudioSource backgroundMusic{eng::AudioSource::Output::Music};
  eng::AudioSource soundEffect{eng::AudioSource::Output::Effects};
  eng::AudioSource specialEffect{eng::AudioSource::Output::Effects};
  std::vector<SoundInfo> soundInfos;
  std::unordered_map<std::string, std::string> cacheAudioClips;
  float lastPlayTimeStamp = 0;
  std::string lastIntervalClipName;

  // Told of every clip the player can hear as it starts: each effect played, and each music track
  // started (or unmuted while it plays) with the music on. The simulator's --sounds lines.
  std::function<void(const std::string& clip)> onClipPlayed;

  // The game's clip table: every sound name game code uses and both music loops.
  static std::vector<SoundInfo> GameSoundInfos();
  const SoundInfo* Find(const std::string& name) const;

  // Effects: once on the effects source at the entry's volume, over other one-shots. Nothing when
  // the name has no entry or the player has switched effects off.
  void PlaySound(const std::string& name);
  void PlaySound(eng::AudioSource& source, const std::string& clip, float volume);
  // Stops the effects now sounding; the player's sound switch stays as it is.
  void StopSoundEffect();
  void PauseSoundEffect();
  // Silences everything (the listener's volume) or brings it back.
  void MuteSound(bool muted);

  // Music. The track is muted while the music switch is off (it plays on, silent, so switching music
  // back on is heard at once). With fade-in the track starts from its beginning and rises to
  // soundValue over 3 s; without, the volume is set and the track changes only for another clip
  // (the same clip, paused or stopped, goes on again).
  void PlayBackgroundMusic(const std::string& name, float soundValue, bool isFadeIn);
  void PlayBackgroundMusicClip(const std::string& clip, float soundValue, bool isFadeIn);
  // The settings' music switch: mutes or unmutes the track; unmuting starts a track that is neither
  // playing nor held (paused).
  void MuteBackgroundMusic(bool muted);
  // The volume falls to 0 over 3 s; the track keeps playing.
  void BackgroundMusicFadeDown();
  void StopBackgroundMusic();
  void PauseBackgroundMusic();
  // After a video: with the music on, the paused track goes on where it stopped (a track that was
  // never started starts); with no track yet, the game music fades in.
  void ResumeBackgroundMusic();

  void RecordCacheAudioClip(const std::string& name, const std::string& clip) { cacheAudioClips[name] = clip; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartMusic();
  void Played(const std::string& clip) {
    if (onClipPlayed) onClipPlayed(clip);
  }
};
