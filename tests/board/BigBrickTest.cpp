/*
 * Checks that a brick spanning several cells acts as one brick on the board grid. Each test starts
 * a small level, lets turns pass or kills bricks, then looks cells up again; covered cells must
 * yield the same pointer as the anchor cell.
 */
#include "game/board/GameHelper.h"
#include "tests/board/BoardFixture.h"

namespace {

using BigBrickTest = BoardTest;

// The position is the anchor, the bottom left cell; the brick extends sx cells right and sy cells
// up from it.
BrickData Big(int x, int y, int sx, int sy, int life) {
  BrickData d = Entry(BrickType::Big1, x, y, life);
  d.sizeX = sx;
  d.sizeY = sy;
  return d;
}

TEST_F(BigBrickTest, CoversItsCellsMovesWithThemAndFreesThemWhenItDies) {
  Start({Big(1, 3, 2, 2, 9)});
  BrickBase* big = At(1, 3);
  for (auto c : std::vector<CellPos>{{1, 3}, {2, 3}, {1, 4}, {2, 4}}) EXPECT_EQ(At(c.x, c.y), big);
  // Four covered cells less the anchor leave three.
  EXPECT_EQ(big->AssociatedBricks().size(), 3u);
  auto* box = big->GetComponent<eng::BoxCollider2D>();
  EXPECT_EQ(box->size(), (eng::Vec2{2, 2}));
  // Half a cell right and up shifts the box from the anchor's centre to the middle of the 2x2
  // block.
  EXPECT_EQ(box->offset(), (eng::Vec2{0.5f, 0.5f}));
  Turn();
  EXPECT_EQ(Picture(), (std::vector<std::string>{".......", ".......", ".......", ".......", ".99....", ".99....",
                                                  ".......", "......."}));
  big->OnDie();
  EXPECT_EQ(zone->AllBricks().size(), 0u);
}

TEST_F(BigBrickTest, StepsOnlyWhenTheWholeRowBelowIsFree) {
  // The brick spans columns 1 to 3, so the nail under column 3 alone holds it back.
  Start({Big(1, 3, 3, 1, 9), Entry(BrickType::Nail, 3, 2, 1)});
  BrickBase* big = At(1, 3);
  Turn();
  EXPECT_EQ(big->posY, 3);
  zone->GetBrick(3, 2)->OnDie();
  Settle(0.3f);
  Turn();
  EXPECT_EQ(big->posY, 2);
  EXPECT_EQ(At(3, 2), big);
  EXPECT_EQ(At(3, 3), nullptr);
}

TEST_F(BigBrickTest, ArrivingAtTheTopItGrowsIntoTheGridAsItMoves) {
  Start({Big(2, 8, 1, 2, 4)});  // row 8 of a grid 0-7: the upper cell is still above the board
  Turn();
  BrickBase* big = At(2, 7);
  ASSERT_NE(big, nullptr);
  Turn();
  EXPECT_EQ(At(2, 6), big);
  EXPECT_EQ(At(2, 7), big);
}

TEST_F(BigBrickTest, NeighboursSkipTheCentreBrickButKeepABigBrickCoveringIt) {
  Start({Big(1, 3, 2, 2, 9), Entry(BrickType::WoodBlock, 3, 3, 1), Entry(BrickType::WoodBlock, 0, 2, 1),
         Entry(BrickType::WoodBlock, 5, 5, 1)});
  // Centre (2, 4) is covered by the big brick anchored at (1, 3): it stays in the list.
  auto around = GameHelper::GetNeighborBricks(*zone, 2, 4, 1);
  // Radius 1 spans columns 1-3 and rows 3-5: the big brick and the wood at (3, 3).
  EXPECT_EQ(around.size(), 2u);
  EXPECT_NE(std::find(around.begin(), around.end(), At(1, 3)), around.end());
  // Centre (1, 3) is its anchor: it goes.
  auto atAnchor = GameHelper::GetNeighborBricks(*zone, 1, 3, 1);
  EXPECT_EQ(std::find(atAnchor.begin(), atAnchor.end(), At(1, 3)), atAnchor.end());
  EXPECT_EQ(atAnchor.size(), 1u);  // the wood at (0, 2)
  auto rect = GameHelper::GetAllBricksByRect(*zone, 2, 4, 1);
  EXPECT_EQ(rect.size(), 2u);  // distinct: the big brick once
  // The big brick fills two cells of row 3 but counts once, beside the wood.
  EXPECT_EQ(GameHelper::GetAllBricksByRow(*zone, 3).size(), 2u);
  EXPECT_EQ(GameHelper::GetAllBricksByColumn(*zone, 1).size(), 1u);
  auto list = GameHelper::GetAllBricksByRect(*zone, 2, 3, 1);
  GameHelper::FilterOwn(At(3, 3), list);
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
