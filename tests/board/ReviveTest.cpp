#include "tests/board/BoardFixture.h"

namespace {

class ReviveTest : public BoardTest {
 protected:
  // Grid rows 0-7. After two turns: wood 2 at (0,0), 4 at (1,2), 7 at (2,5), 9 at (3,7), iron at (6,7);
  // the wood of life 3 that came with key 8 was killed.
  void SetUp() override {
    BoardTest::SetUp();
    Start({Entry(BrickType::WoodBlock, 0, 2, 2), Entry(BrickType::WoodBlock, 1, 4, 4), Entry(BrickType::WoodBlock, 2, 7, 7),
           Entry(BrickType::Iron, 6, 7, 1), Entry(BrickType::WoodBlock, 4, 8, 3), Entry(BrickType::WoodBlock, 3, 9, 9)});
    Turn();
    At(4, 7)->OnDie();
    Settle(0.3f);
    Turn();
  }
};

TEST_F(ReviveTest, TopRowsParkTheRestMovesUpThreeRows) {
  ASSERT_EQ(Picture(), (std::vector<std::string>{"...9..1", ".......", "..7....", ".......", ".......", ".4.....",
                                                  ".......", "2......"}));
  BrickBase* seven = At(2, 5);
  BrickBase* nine = At(3, 7);
  zone->MoveUpRevive();
  EXPECT_FALSE(seven->gameObject()->activeSelf());
  EXPECT_FALSE(nine->gameObject()->activeSelf());
  EXPECT_EQ(zone->reviveBrickDict.size(), 2u);
  EXPECT_EQ(zone->moveDownStep, -1);
  EXPECT_FALSE(zone->IsAllBricksCreated());
  Settle();
  EXPECT_EQ(Picture(), (std::vector<std::string>{"......1", ".......", ".4.....", ".......", "2......", ".......",
                                                  ".......", "......."}));
  zone->OnRevive();
  EXPECT_EQ(game.revives, 1);
  EXPECT_EQ(game.runner.revived, 1);
  EXPECT_EQ(zone->reviveTimes, 1);
  EXPECT_FALSE(game.warnings.back());

  // They come back one row per turn, in the order of their old rows, with their life.
  Turn();
  EXPECT_EQ(At(2, 7), seven);
  EXPECT_TRUE(seven->gameObject()->activeSelf());
  EXPECT_EQ(seven->life, 7);
  Turn();  // key 8: its level row was made before the revive and is not made again
  EXPECT_EQ(Picture()[0], "......1");
  Turn();
  EXPECT_EQ(At(3, 7), nine);
  EXPECT_EQ(Picture(), (std::vector<std::string>{"...9..1", ".......", "..7....", ".......", ".......", ".4.....",
                                                  ".......", "2......"}));
  EXPECT_TRUE(zone->IsAllBricksCreated());
  // With the board cleared the level can be won again.
  for (BrickBase* b : zone->AllBricks()) b->OnDie();
  EXPECT_EQ(game.ends, (std::vector<bool>{true}));
}

TEST_F(ReviveTest, ABrickWhoseTopCellIsHeldComesInBelowIt) {
  zone->CreateSingleBrick(Entry(BrickType::WoodBlock, 6, 6, 5), 6, 6);
  zone->MoveUpRevive();
  zone->OnRevive();
  Turn();  // key 7 brings back the seven; the five (parked from row 6, key 8) waits
  Turn();
  ASSERT_NE(At(6, 6), nullptr);
  EXPECT_EQ(At(6, 6)->life, 5);
  EXPECT_EQ(zone->GetBrick(6, 7)->Type, BrickType::Iron);
}

TEST_F(ReviveTest, ResetHandsParkedBricksBackToThePool) {
  zone->MoveUpRevive();
  zone->ResetBoard(false);
  EXPECT_TRUE(zone->reviveBrickDict.empty());
  EXPECT_EQ(BrickPool::PooledCount("WoodBlock"), 4u);  // the killed one was made again for key 9
}

}  // namespace
