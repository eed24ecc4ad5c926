#include "game/board/GameHelper.h"
#include "tests/board/BoardFixture.h"

namespace {

using GameHelperTest = BoardTest;

TEST_F(GameHelperTest, EmptyCellsAndRandomEmptyColumn) {
  std::vector<BrickData> row;
  for (int x = 0; x < 7; ++x) row.push_back(Entry(BrickType::WoodBlock, x, 2, 1));
  row.push_back(Entry(BrickType::WoodBlock, 3, 6, 1));
  Start(row);
  EXPECT_EQ(GameHelper::GetRandomEmptyByRow(*zone, 2), -1);
  EXPECT_EQ(GameHelper::GetRandomEmptyByRow(*zone, 99), -1);
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 700; ++i) seen[GameHelper::GetRandomEmptyByRow(*zone, 6)]++;
  EXPECT_EQ(seen[3], 0);
  for (int x : {0, 1, 2, 4, 5, 6}) EXPECT_GT(seen[x], 60) << x;  // about uniform
  auto empty = GameHelper::GetEmptyWithRowFilter(*zone, 5);
  // Column by column from the left, bottom to top in a column; (3, 6) is taken.
  ASSERT_EQ(empty.size(), 7u * 3 - 1);
  EXPECT_EQ(empty[0], (CellPos{0, 5}));
  EXPECT_EQ(empty[1], (CellPos{0, 6}));
  EXPECT_EQ(empty[2], (CellPos{0, 7}));
  EXPECT_EQ(empty[9], (CellPos{3, 5}));
  EXPECT_EQ(empty[10], (CellPos{3, 7}));
  auto list = GameHelper::GetAllBricksByRow(*zone, 2);
  GameHelper::FilterSpecifyBrick(list, 4, 2);
  EXPECT_EQ(list.size(), 6u);
  EXPECT_EQ(std::find(list.begin(), list.end(), At(4, 2)), list.end());
  // The forms without a board ask the scene's board.
  EXPECT_EQ(GameHelper::GetAllBricksByRow(2).size(), 7u);
}

}  // namespace
