/*
 * Starts and fades audio sources by handing their volume to a tween, which is returned to the
 * caller.
 */
#include "game/framework/audio/SoundExtensions.h"

#include "engine/audio/AudioSource.h"

eng::Tween SoundExtensions::PlayWithFadeIn(eng::AudioSource& source, const std::string& clip, float volume,
                                           float duration) {
  source.SetClip(clip);
  return PlayWithFadeIn(source, volume, duration);
}

eng::Tween SoundExtensions::PlayWithFadeIn(eng::AudioSource& source, float volume, float duration) {
  // Silenced before Play so the clip is not heard at the source's previous volume.
  source.SetVolume(0);
  source.Play();
  return source.DOFade(volume, duration);
}

eng::Tween SoundExtensions::StopWithFadeOut(eng::AudioSource& source, float volume, float duration) {
  return source.DOFade(volume, duration);
}
