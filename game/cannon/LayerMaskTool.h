/*
 * Numbers the physics layers and combines them into bit masks, in which bit n selects layer n;
 * Mask(8) is 256.
 */
#pragma once

// Physics layers and the masks every gameplay query uses.
class LayerMaskTool {
 public:
  static constexpr int DefaultLayer = 0;
  static constexpr int WallLayer = 8;
  static constexpr int EnemyLayer = 9;
  static constexpr int ObstacleLayer = 10;
  static constexpr int GhostBrickLayer = 11;
  static constexpr int GroundLayer = 12;

  static constexpr int Mask(int layer) { return 1 << layer; }

  static constexpr int LineTarget = (1 << WallLayer) | (1 << EnemyLayer) | (1 << ObstacleLayer);
  // Ghost bricks are in this mask only, so a cast with LineTarget passes through them.
  static constexpr int BallTarget = LineTarget | (1 << GhostBrickLayer);
  static constexpr int Wall = 1 << WallLayer;
  static constexpr int Input = 1 << EnemyLayer;
};
