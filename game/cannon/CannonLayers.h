#pragma once

// Sorting layers of the play area, back to front.
struct CannonLayers {
  static constexpr int Ground = 0;
  static constexpr int Bricks = 1;
  static constexpr int Numbers = 2;
  static constexpr int Aim = 3;
  static constexpr int Balls = 4;
  static constexpr int Cannon = 5;
};
