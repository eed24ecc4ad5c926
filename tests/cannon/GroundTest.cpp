/*
 * Checks the cannon board's geometry and the ground tiles laid on it. GameAreaUtils holds the area
 * and the column count as static state, so the first test drops its custom area with Reset before
 * it checks default sizes, and the second resets on entry and exit. SetColumns has to run before
 * cellWidth is read and handed to SetGround.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/cannon/GameAreaAdjust.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GroundItem.h"
#include "game/cannon/PlayAreaBuilder.h"

namespace {

TEST(GameAreaTest, CellGridFollowsTheColumns) {
  GameAreaUtils::Init({0, 0}, {7.7f, 11.2f});
  GameAreaUtils::SetColumns(11);
  // An area 7.7 wide over 11 columns gives cells of 0.7, so the centre of cell (0, 0) lies 0.35 in
  // from the corner on both axes.
  EXPECT_NEAR(GameAreaUtils::cellWidth(), 0.7f, 1e-6);
  eng::Vec2 c = GameAreaUtils::CellCenter(0, 0);
  EXPECT_NEAR(c.x - GameAreaUtils::gameAreaLeftBottom.x, 0.35f, 1e-5);
  EXPECT_NEAR(c.y - GameAreaUtils::gameAreaLeftBottom.y, 0.35f, 1e-5);
  GameAreaUtils::Reset();
  struct {
    int cols, rows;
  } rows[] = {{11, 14}, {9, 11}, {7, 8}};
  for (auto r : rows) EXPECT_EQ(GameAreaUtils::BoardRowsFor(r.cols), r.rows) << r.cols;
  GameAreaUtils::SetColumns(11);
  EXPECT_EQ(GameAreaUtils::BoardSize, (Vec2Int{11, 16}));
  EXPECT_NEAR(GameAreaUtils::BallBirthPoint().y, -3.6f, 1e-5);
}

TEST(GameAreaTest, GroundTilesCheckerAndAreReused) {
  eng::Engine engine;
  GameAreaUtils::Reset();
  auto pa = PlayAreaBuilder::Build(eng::GameObject::Create("root"));
  engine.Frame(1 / 60.f);
  GameAreaUtils::SetColumns(11);
  pa.area->SetGround(GameAreaUtils::cellWidth());
  auto& items = pa.area->groundItems;
  ASSERT_EQ(items.size(), 11u * 16u);
  int R = 16, C = 11;
  for (GroundItem* it : items) {
    EXPECT_EQ(it->dark, (it->row + it->column) % 2 == 1);
    // Gives every tile its own order: row 0 runs from 176 down to 166, row 1 starts at 165, and
    // the last tile gets 1.
    EXPECT_EQ(it->sortingOrder, (R - it->row) * C - it->column);
  }
  EXPECT_NEAR(pa.area->ballBirthPoint->position().y, -3.6f, 1e-5);
  GameAreaUtils::SetColumns(7);
  pa.area->SetGround(GameAreaUtils::cellWidth());
  int active = 0;
  for (GroundItem* it : items) active += it->gameObject()->activeSelf();
  EXPECT_EQ(active, 7 * GameAreaUtils::BoardSize.y);
  EXPECT_EQ(items.size(), 11u * 16u);  // no new tiles
  GameAreaUtils::Reset();
}

}  // namespace
