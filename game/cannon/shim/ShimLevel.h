/*
 * Defines the level records. A LevelData holds its bricks by value, and a brick may own one nested
 * brick, so copying a level clones the whole chain.
 */
#pragma once
// Stand-in for the level records until the level module lands in main; removed at the merge.
#include <memory>
#include <vector>

#include "game/flow/GameModeTypes.h"

enum class BrickColor : int { None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Purple = 5, Rainbow = 6 };

struct BrickData {
  BrickData() = default;
  explicit BrickData(int t) : type(t) {}
  BrickData(const BrickData& o) { *this = o; }
  BrickData& operator=(const BrickData& o) {
    // A new field must be added to this list too, or copies will lose it.
    type = o.type; x = o.x; y = o.y; life = o.life; sizeX = o.sizeX; sizeY = o.sizeY; brickColor = o.brickColor;
    // The clone is built before the old nested brick is released, so self-assignment works as
    // well.
    subBrick = o.subBrick ? std::make_unique<BrickData>(*o.subBrick) : nullptr;
    return *this;
  }
  // Declaring the copy operations suppresses the implicit moves; noexcept lets std::vector move
  // bricks when it grows.
  BrickData(BrickData&&) noexcept = default;
  BrickData& operator=(BrickData&&) noexcept = default;
  int type = -1;
  int x = 0, y = 0, life = 0, sizeX = 0, sizeY = 0;
  BrickColor brickColor = BrickColor::None;
  std::unique_ptr<BrickData> subBrick;
};

struct LevelData {
  int ballNum = 0;
  int width = 0;
  int height = 0;
  std::vector<BrickData> bricks;
  std::vector<BrickColor> initBallColors;
  LevelType levelType = LevelType::None;
};

struct LevelDataUtils {
  static bool IsGoal(int t) { return t == 1 || t == 5 || t == 15 || t == 16 || t == 18 || t == 31 || t == 32 || t == 33; }
};
