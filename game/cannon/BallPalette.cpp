/*
 * Maps a brick colour to its draw colour; only Rainbow reads the time, and a value without a case
 * of its own gets Colourless.
 */
#include "game/cannon/BallPalette.h"

#include <cmath>

#include "game/framework/Palette.h"

eng::Color BallPalette::Of(BrickColor c, double time) {
  switch (c) {
    case BrickColor::Red: return Palette::Red;
    case BrickColor::Green: return Palette::Green;
    case BrickColor::Blue: return Palette::Blue;
    case BrickColor::Yellow: return Palette::Yellow;
    case BrickColor::Purple: return Palette::Purple;
    case BrickColor::Rainbow: {
      double k = std::fmod(time, 1.0) * 5;  // once round the five colours a second
      int i = static_cast<int>(k) % 5;
      // At time 2.9, k is 4.5 and i is 4, so the blend is halfway from colour 4 back to colour 0.
      return eng::Color::Lerp(Palette::BrickColours[i], Palette::BrickColours[(i + 1) % 5], static_cast<float>(k - std::floor(k)));
    }
    default: return Palette::Colourless;
  }
}
