/*
 * Moves music between two sources by swapping the pointers to them and tweening their volumes.
 * After a cross-fade mainAudio points at the source playing the new clip and auxiliaryAudio at the
 * one fading away. The fades share fadeSeq and crossFadeSeq, and each new fade cancels both first,
 * so two sequences do not compete for a volume.
 */
#include "game/framework/audio/AudioFade.h"

#include <utility>

#include "engine/core/Life.h"

void AudioFade::Awake() {
  mainAudio->ignoreListenerPause = true;
  mainAudio->ignoreListenerVolume = true;
  mainAudio->loop = loop;
}

void AudioFade::CancelFades() {
  if (fadeSeq.IsActive()) fadeSeq.Kill();
  if (crossFadeSeq.IsActive()) crossFadeSeq.Kill();
  fadeSeq.reset();
  crossFadeSeq.reset();
}

void AudioFade::CrossFade(const std::string& clip, float mainFadeTime, float auxiliaryFadeTime, eng::Ease mainFadeEase,
                          eng::Ease auxiliaryFadeEase) {
  isFading = true;
  // Must come before the swap: the old sequence is bound to the sources themselves and would go on
  // changing their volumes in their new roles.
  CancelFades();
  auxiliaryAudio->SetVolume(mainAudio->volume());
  std::swap(mainAudio, auxiliaryAudio);
  mainAudio->loop = loop;
  mainAudio->SetClip(clip);
  mainAudio->SetVolume(0);
  mainAudio->Play();
  eng::Weak<AudioFade> self(this);
  crossFadeSeq = eng::Sequence::Create();
  // Join runs both fades together, so isFading clears when the longer ends: with times of 0.25 and
  // 1, after 1 second.
  crossFadeSeq.Append(mainAudio->DOFade(soundVolume, mainFadeTime).SetEase(mainFadeEase))
      .Join(auxiliaryAudio->DOFade(auxiliaryAudioVolume, auxiliaryFadeTime).SetEase(auxiliaryFadeEase))
      .SetTarget(this);
  // The weak reference lets the callback do nothing if the component has gone.
  crossFadeSeq.OnComplete([self] {
    if (AudioFade* f = self.get()) f->isFading = false;
  });
}

void AudioFade::FadeByClip(const std::string& clip, float time, eng::Ease ease) {
  CancelFades();
  if (mainAudio->clip().empty()) return;
  mainAudio->SetClip(clip);
  mainAudio->SetVolume(0);
  mainAudio->Play();
  fadeSeq = eng::Sequence::Create();
  fadeSeq.Append(mainAudio->DOFade(soundVolume, time).SetEase(ease)).SetTarget(this);
}

void AudioFade::FadeOnly(float time, eng::Ease ease) {
  if (mainAudio->clip().empty()) return;
  CancelFades();
  fadeSeq = eng::Sequence::Create();
  fadeSeq.Append(mainAudio->DOFade(soundVolume, time).SetEase(ease)).SetTarget(this);
}

void AudioFade::PlayWithoutFade(const std::string& clip) {
  mainAudio->SetClip(clip);
  mainAudio->SetVolume(soundVolume);
  mainAudio->Play();
}

void AudioFade::Stop() {
  CancelFades();
  isFading = false;
  mainAudio->Stop();
  // A cancelled fade may have left the volume partway.
  mainAudio->SetVolume(soundVolume);
}

void AudioFade::StopAuxiliaryAudio() {
  auxiliaryAudio->Stop();
  auxiliaryAudio->SetVolume(0);
}
