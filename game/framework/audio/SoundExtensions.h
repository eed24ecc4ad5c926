#pragma once
#include <string>

#include "engine/tween/Tween.h"

namespace eng {
class AudioSource;
}

// Volume fades on an audio source, on scaled game time with the tween defaults.
class SoundExtensions {
 public:
  // Puts clip on the source, then fades in as below.
  static eng::Tween PlayWithFadeIn(eng::AudioSource& source, const std::string& clip, float volume, float duration);
  // Starts the source and takes its volume from 0 to `volume` over `duration` seconds.
  static eng::Tween PlayWithFadeIn(eng::AudioSource& source, float volume, float duration);
  // Takes the volume from where it is to `volume`; the source keeps playing.
  static eng::Tween StopWithFadeOut(eng::AudioSource& source, float volume, float duration);
};
