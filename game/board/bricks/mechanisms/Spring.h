#pragma once
#include "game/board/CellPos.h"
#include "game/board/PlaceholderBrick.h"

// A spring in the ground: a brick stepping onto it is thrown two rows down (or to another empty
// cell of that row) and the spring is used up. Its jump is the one jumping monsters make.
class Spring : public PlaceholderBrick {
 public:
  static constexpr int kJumpRows = 2;
  static constexpr float kGrowTime = 0.6f;
  static constexpr float kShrinkTime = 0.4f;
  static constexpr float kGrowScale = 1.15f;
  static constexpr float kJumpTime = 1.0f;
  static constexpr float kJumpPower = 1.0f;

  // Where a brick in (x, y) lands `step` rows further down: its own column when that cell is free,
  // else a random free column of that row; its own cell when the row is full.
  static CellPos GetNextStepPosition(const BrickZone& brickZone, int x, int y, int step);
  // Moves the brick to cell (x, y) in one jump: the board holds it in the target cell from now on
  // (written there before its old cell lets it go, so it is never in two cells or in none); when it
  // lands the board tests the game end, with the bottom-row flag when it landed in row 0.
  static void JumpToTarget(BrickZone& brickZone, BrickBase* brick, int x, int y);

  void BrickEnter() override;
  void BuildLook() override;
  void ApplyLook() override {}

 private:
  eng::GameObject* coil_ = nullptr;
};
