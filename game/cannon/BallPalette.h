#pragma once
#include "engine/core/Math.h"
#include "game/board/level/BrickColor.h"

// Draw colours of balls and of the aiming line; a rainbow ball cycles through the five colours.
struct BallPalette {
  static eng::Color Of(BrickColor c, double time);
  // Whether Of changes with time: what shows it asks the engine for frames.
  static bool MovesWithTime(BrickColor c) { return c == BrickColor::Rainbow; }
  static eng::Color Highlight(eng::Color c) { return eng::Color::Lerp(c, eng::Color::White().WithAlpha(c.a), 0.6f); }
};
