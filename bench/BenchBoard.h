#pragma once
// The scene every ball benchmark plays in, so the game's own balls and the physics-engine peer are
// measured against the same board: the 4.5 × 6.4 play area, a full 11 × 14 board of bricks, and balls
// fired upwards from just above the bottom edge and put back there when they land.
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/framework/RandomGenerator.h"

struct BenchBoard {
  static constexpr float kLeft = -2.25f;
  static constexpr float kBottom = -2.9f;
  static constexpr float kWidth = 4.5f;
  static constexpr float kHeight = 6.4f;
  static constexpr float kRight = kLeft + kWidth;
  static constexpr float kTop = kBottom + kHeight;
  static constexpr int kColumns = 11;
  static constexpr int kRows = 14;
  // Row 0 stays empty as in play (a brick reaching it ends the game); without it a full board would
  // leave the balls no room to fly. The 14th row still ends below the top edge.
  static constexpr int kFirstRow = 1;
  static constexpr float kCell = kWidth / kColumns;
  static constexpr float kInset = 0.04f * kCell;  // per side: neighbouring bricks leave a seam
  static constexpr float kBallRadius = 0.07f;
  static constexpr float kBallSpeed = 10.0f;
  static constexpr float kStep = 0.02f;
  static constexpr float kMaxAngleDeg = 80.0f;  // from straight up, the cannon's limit
  static constexpr float kSpawnY = kBottom + kBallRadius + 0.02f;
  static constexpr uint64_t kSeed = 20240601;
  // 1 s of play: a ball lands every five steps or so, so by then landings are spread out.
  static constexpr int kWarmUpSteps = 50;

  struct Box {
    float cx, cy, halfWidth, halfHeight;
  };

  static std::vector<Box> Bricks() {
    std::vector<Box> bricks;
    bricks.reserve(kColumns * kRows);
    const float half = kCell * 0.5f - kInset;
    for (int y = kFirstRow; y < kFirstRow + kRows; ++y)
      for (int x = 0; x < kColumns; ++x)
        bricks.push_back({kLeft + kCell * (x + 0.5f), kBottom + kCell * (y + 0.5f), half, half});
    return bricks;
  }

  // Starting column of ball i of n: spread over the width so the first bounces are not all alike.
  static float SpawnX(int i, int n) {
    const float span = kWidth - 2.0f * kBallRadius - 0.02f;
    return kLeft + kBallRadius + 0.01f + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
  }

  static float ClampSpawnX(float x) {
    const float lo = kLeft + kBallRadius + 0.01f, hi = kRight - kBallRadius - 0.01f;
    return x < lo ? lo : (x > hi ? hi : x);
  }

  // A unit direction at most kMaxAngleDeg from straight up.
  static void UpwardDirection(RandomGenerator& random, float& dx, float& dy) {
    const float a = random.Range(-kMaxAngleDeg, kMaxAngleDeg) * 3.14159265f / 180.0f;
    dx = std::sin(a);
    dy = std::cos(a);
  }
};
