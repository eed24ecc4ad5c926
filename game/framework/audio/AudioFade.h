#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

// A two-source music player that cross-fades from one clip to the next. By default it owns two
// detached sources (the device has one music track); a scene may point mainAudio and auxiliaryAudio
// at sources of its own.
class AudioFade : public eng::Component {
 public:
  static constexpr float defaultFadeTime = 0.25f;

  eng::AudioSource* mainAudio = &ownMain_;
  eng::AudioSource* auxiliaryAudio = &ownAuxiliary_;
  float soundVolume = 1;
  float auxiliaryAudioVolume = 0;
  bool loop = true;
  bool isFading = false;
  eng::Sequence fadeSeq;
  eng::Sequence crossFadeSeq;

  // The auxiliary source takes over the main one's volume, the two swap, and the clip starts on the
  // new main source at 0, rising to soundVolume while the old one falls to auxiliaryAudioVolume.
  void CrossFade(const std::string& clip, float mainFadeTime = defaultFadeTime,
                 float auxiliaryFadeTime = defaultFadeTime, eng::Ease mainFadeEase = eng::Ease::Linear,
                 eng::Ease auxiliaryFadeEase = eng::Ease::Linear);
  // With a clip already on the main source: the new clip from volume 0 up to soundVolume.
  void FadeByClip(const std::string& clip, float time = defaultFadeTime, eng::Ease ease = eng::Ease::Linear);
  // With a clip on the main source: its volume to soundVolume.
  void FadeOnly(float time = defaultFadeTime, eng::Ease ease = eng::Ease::Linear);
  void PlayWithoutFade(const std::string& clip);
  // Ends any fade, stops the main source and gives it back soundVolume.
  void Stop();
  void StopAuxiliaryAudio();
  void Pause() { mainAudio->Pause(); }
  void Resume() { mainAudio->UnPause(); }
  bool IsMute() const { return mainAudio->mute(); }

 protected:
  void Awake() override;
  void OnDestroy() override { CancelFades(); }

 private:
  void CancelFades();
  eng::AudioSource ownMain_;
  eng::AudioSource ownAuxiliary_;
};
