#pragma once
#include <string>

// One entry of the clip table: the name game code asks for, the clip file it plays (named without
// folder or extension) and the volume it plays at.
struct SoundInfo {
  std::string id;
  std::string audioClip;
  float clipVolume = 1;
};
