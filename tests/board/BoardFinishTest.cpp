/*
 * Checks when the board declares the game won, and how it clears, resets and filters its bricks.
 * Deaths are triggered directly through OnDie, and the fake game records the outcome: ends holds
 * the board's verdicts, gameOvers what reached the runner.
 */
#include "tests/board/BoardFixture.h"

namespace {

using BoardFinishTest = BoardTest;

TEST_F(BoardFinishTest, ClearingTheBoardWaitsForEveryWaitingRow) {
  Start({Entry(BrickType::WoodBlock, 0, 3, 1), Entry(BrickType::Iron, 5, 5, 1), Entry(BrickType::WoodBlock, 1, 8, 1)});
  At(0, 3)->OnDie();
  EXPECT_TRUE(zone->CheckZoneClear());  // iron need not die
  EXPECT_TRUE(game.ends.empty());       // row 8 has not come yet
  Settle(0.3f);
  Turn();
  EXPECT_TRUE(zone->IsAllBricksCreated());
  EXPECT_FALSE(zone->CheckZoneClear());
  At(1, 7)->OnDie();
  EXPECT_EQ(game.ends, (std::vector<bool>{true}));
  EXPECT_EQ(game.runner.gameOvers, (std::vector<bool>{true}));  // no balls out: game over at once
}

TEST_F(BoardFinishTest, FinishWithBallsOutRecallsThemInstead) {
  Start({Entry(BrickType::WoodBlock, 0, 3, 1)});
  // Stands for balls still in flight; the win is reported at once, but the runner hears no game
  // over yet.
  game.working = true;
  At(0, 3)->OnDie();
  EXPECT_EQ(game.ends, (std::vector<bool>{true}));
  EXPECT_EQ(game.stopAllBall, 1);
  EXPECT_TRUE(game.runner.gameOvers.empty());
}

TEST_F(BoardFinishTest, ABrickHoldingAnotherDoesNotFinishTheBoard) {
  BrickData box = Entry(BrickType::WoodBlock, 0, 3, 1);
  box.subBrick = std::make_unique<BrickData>(Entry(BrickType::Normal, 0, 3, 5, BrickColor::Green));
  Start({box});
  At(0, 3)->OnDie();
  EXPECT_TRUE(game.ends.empty());
}

TEST_F(BoardFinishTest, RunnerWinEndsTheGameWhateverIsLeft) {
  Start({Entry(BrickType::WoodBlock, 0, 3, 1), Entry(BrickType::WoodBlock, 1, 3, 1)});
  // endGame stays false, so the win flag alone must end the game, although the second wood is
  // still standing.
  game.runner.endWin = true;
  At(0, 3)->OnDie();
  EXPECT_EQ(game.ends, (std::vector<bool>{true}));
  // The game has stopped: later deaths change nothing more.
  At(1, 3)->OnDie();
  // GameEnd set the state to Stop, so the second death adds no further verdict.
  EXPECT_EQ(game.ends.size(), 1u);
}

TEST_F(BoardFinishTest, BombLineCountsOnlyRowsInWhichSomethingDied) {
  Start({Entry(BrickType::WoodBlock, 0, 2, 5), Entry(BrickType::Iron, 1, 2, 1), Entry(BrickType::WoodBlock, 3, 3, 5),
         Entry(BrickType::WoodBlock, 4, 4, 5), Entry(BrickType::Iron, 6, 0, 1)});
  // Counting from the bottom, row 0 holds only iron and row 1 is empty, so neither uses up the
  // count. Rows 2 and 3 each lose a wood, which makes two, and row 4 is spared.
  zone->BombLine(2);
  EXPECT_EQ(At(0, 2), nullptr);
  EXPECT_EQ(At(3, 3), nullptr);
  EXPECT_NE(At(4, 4), nullptr);
  EXPECT_NE(At(1, 2), nullptr);  // iron cannot be attacked
  EXPECT_NE(At(6, 0), nullptr);
}

TEST_F(BoardFinishTest, ResetReturnsEveryBrickToThePool) {
  Start({Entry(BrickType::WoodBlock, 0, 2, 5), Entry(BrickType::WoodBlock, 1, 2, 5), Entry(BrickType::Normal, 1, 3, 5)});
  zone->ResetBoard(false);
  // SetUp empties the pool, so bricks left from other tests cannot add to these counts.
  EXPECT_EQ(BrickPool::PooledCount("WoodBlock"), 2u);
  EXPECT_EQ(BrickPool::PooledCount("Normal"), 1u);
  EXPECT_EQ(zone->AllBricks().size(), 0u);
  // An inactive board makes nothing.
  EXPECT_EQ(zone->CreateSingleBrick(Entry(BrickType::WoodBlock, 0, 0, 1), 0, 0), nullptr);
}

TEST_F(BoardFinishTest, EntriesOutsideTheBoardOrOfUnknownKindAreSkipped) {
  BrickData unknown = Entry(BrickType::None, 2, 2, 1);
  // Column 9 exceeds the width of 7, row -1 lies below the grid and None has no kind; only the
  // wood at (0, 0) is made.
  Start({Entry(BrickType::WoodBlock, 9, 2, 1), Entry(BrickType::WoodBlock, 1, -1, 1), unknown,
         Entry(BrickType::WoodBlock, 0, 0, 1)});
  EXPECT_EQ(zone->AllBricks().size(), 1u);
}

}  // namespace
