#pragma once

// Clip names of the two music loops.
struct SoundConstants {
  static constexpr const char* HomeBGM = "HomeBackground";
  static constexpr const char* GameBGM = "GameBackground";
};
