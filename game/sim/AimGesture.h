#pragma once

namespace eng {
class Engine;
}
class Character;

// How a player fires in the headless game: a press at a point in the aimed direction from the cannon
// (degrees from straight up, negative to the left), held for a frame and released there. The cannon's
// own input code turns it into the shot, clamp included. Runs the three frames of the gesture.
class AimGesture {
 public:
  static void Fire(eng::Engine& engine, const Character& cannon, double degreesFromUp, float frame);
};
