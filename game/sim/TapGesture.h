#pragma once

namespace eng {
class Engine;
}
class Character;
class BrickZone;

// How a player taps a board cell in the headless game: a press on the cell's centre, released there
// on the next frame. A press that no brick takes would aim, so the finger then slides below the
// cannon before it lifts: a missed tap never fires. Returns whether a brick took the press.
class TapGesture {
 public:
  static bool Tap(eng::Engine& engine, const Character& cannon, const BrickZone& zone, int x, int y, float frame);
};
