#pragma once

// Keys of the props table.
struct Ids {
  static constexpr int Prop_SuperAim = 1;
  static constexpr int Prop_Iron = 2;
  static constexpr int Prop_AddBall = 3;
  static constexpr int Prop_BombLine = 4;
  static constexpr int Prop_Rainbow = 5;
};
