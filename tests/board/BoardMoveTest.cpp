#include "tests/board/BoardFixture.h"

namespace {

// Counts its completed steps.
struct CountingBrick : BrickBase {
  int afterMoves = 0;
  void AfterMoveDown() override { ++afterMoves; }
};
// Stays put; a falling brick may jump over it.
struct JumpableBrick : BrickBase {
  BrickFactions Factions() const override { return BrickFactions::Prop; }
  bool CanJump() const override { return true; }
};

class BoardMoveTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // The test kinds take their slots before the game's own kinds, whatever the game builds there.
    BrickPool::Clear(true);
    RegisterTestKind<CountingBrick>(BrickType::Bomb);
    RegisterTestKind<JumpableBrick>(BrickType::RotateBrick);
    GameBrickAssetManager::Instance().OnInit();
  }
  void TearDown() override {
    // Later tests get the game's kinds back.
    BrickPool::Clear(true);
    GameBrickAssetManager::Instance().OnInit();
    BoardTest::TearDown();
  }
};

TEST_F(BoardMoveTest, GridSizeFollowsTheLevelWidth) {
  struct Case {
    int width, rows, boardY;
  } cases[] = {{11, 14, 16}, {9, 11, 13}, {7, 8, 10}};
  for (auto c : cases) {
    Start({}, c.width);
    EXPECT_EQ(zone->verCellNum, c.rows) << c.width;
    EXPECT_EQ(zone->boardSizeY, c.boardY) << c.width;
    EXPECT_FLOAT_EQ(zone->CellSize(), 4.5f / c.width);
  }
  Start({}, 11);
  eng::Vec3 p = zone->GetBrickPos(0, 0);
  EXPECT_NEAR(p.x, -2.25f + 4.5f / 22, 1e-5);
  EXPECT_NEAR(p.y, -2.9f + 4.5f / 22, 1e-5);
}

TEST_F(BoardMoveTest, StartRowsBelowTheGridOnlyAndRowsWaitAbove) {
  Start({Entry(BrickType::WoodBlock, 0, 0, 1), Entry(BrickType::WoodBlock, 1, 7, 2), Entry(BrickType::WoodBlock, 2, 8, 3)});
  EXPECT_NE(At(0, 0), nullptr);
  EXPECT_NE(At(1, 7), nullptr);
  EXPECT_EQ(zone->createdLines, 2);
  EXPECT_FALSE(zone->IsAllBricksCreated());
}

TEST_F(BoardMoveTest, ColumnStepsDownBottomFirstAndStopsAtRowZero) {
  Start({Entry(BrickType::Bomb, 0, 0, 1), Entry(BrickType::Bomb, 1, 1, 2), Entry(BrickType::Bomb, 1, 2, 3),
         Entry(BrickType::Bomb, 1, 3, 4)});
  auto* bottom = static_cast<CountingBrick*>(At(0, 0));
  auto* low = static_cast<CountingBrick*>(At(1, 1));
  auto* top = static_cast<CountingBrick*>(At(1, 3));
  zone->MoveDown(false);
  // Cells change at once; the bricks slide for 0.6 s.
  EXPECT_EQ(At(1, 0), low);
  EXPECT_EQ(At(1, 2), top);
  EXPECT_EQ(At(1, 3), nullptr);
  EXPECT_EQ(At(0, 0), bottom);  // clamped at row 0: stays and counts its step at once
  EXPECT_EQ(bottom->afterMoves, 1);
  EXPECT_EQ(bottom->posY, 0);
  EXPECT_TRUE(top->isMoving);
  Settle(0.5f);
  EXPECT_TRUE(top->isMoving);
  EXPECT_EQ(game.attacks, 0);
  Settle(0.2f);
  EXPECT_FALSE(top->isMoving);
  EXPECT_EQ(top->afterMoves, 1);
  // Arriving in row 0 hurts the cannon and tells the runner, but is no completed step.
  EXPECT_EQ(game.attacks, 1);
  EXPECT_EQ(game.runner.reachedBottom, 1);
  EXPECT_EQ(low->afterMoves, 0);
  EXPECT_TRUE(low->isMoving);
  eng::Vec3 want = zone->GetBrickPos(1, 0);
  EXPECT_NEAR(low->transform()->position().y, want.y, 1e-4);
  EXPECT_EQ(game.runner.movedDown, 1);
}

TEST_F(BoardMoveTest, TheMoveEasesOutCircular) {
  Start({Entry(BrickType::WoodBlock, 3, 5, 1)});
  BrickBase* b = At(3, 5);
  float y0 = b->transform()->position().y;
  zone->MoveDown(false);
  engine.RunFrames(18);  // 0.3 s: half the time, well past half the way
  float done = (y0 - b->transform()->position().y) / zone->CellSize();
  EXPECT_NEAR(done, std::sqrt(1 - 0.25f), 0.03f);
}

TEST_F(BoardMoveTest, FallingBrickJumpsOverAJumpableBrickWhenTheCellBelowIsFree) {
  Start({Entry(BrickType::RotateBrick, 0, 3, 1), Entry(BrickType::WoodBlock, 0, 4, 5),
         Entry(BrickType::RotateBrick, 2, 3, 1), Entry(BrickType::Nail, 2, 2, 1), Entry(BrickType::WoodBlock, 2, 4, 6),
         Entry(BrickType::RotateBrick, 5, 3, 1), Entry(BrickType::WoodBlock, 5, 2, 1), Entry(BrickType::WoodBlock, 5, 4, 8),
         Entry(BrickType::RotateBrick, 4, 0, 1), Entry(BrickType::WoodBlock, 4, 1, 7)});
  BrickBase* jumper = At(0, 4);
  BrickBase* blocked = At(2, 4);
  BrickBase* late = At(5, 4);
  BrickBase* low = At(4, 1);
  zone->MoveDown(false);
  EXPECT_EQ(At(0, 2), jumper);  // over the jumpable brick into row 2
  EXPECT_EQ(At(0, 3)->Type, BrickType::RotateBrick);
  EXPECT_EQ(At(2, 4), blocked);  // the cell beyond is taken: it stays
  // The wood below moved first, so the cell under the jumpable brick is free by then.
  EXPECT_EQ(At(5, 2), late);
  // Row 1 above a jumpable brick in row 0: no row below it, it stays.
  EXPECT_EQ(At(4, 1), low);
  Settle();
}

TEST_F(BoardMoveTest, FrozenAndObstacleBricksStay) {
  Start({Entry(BrickType::Iron, 0, 3, 1), Entry(BrickType::Nail, 1, 3, 2), Entry(BrickType::WoodBlock, 2, 3, 3)});
  zone->GetBrick(2, 3)->state = EState::Freeze;
  Turn();
  EXPECT_NE(At(0, 3), nullptr);
  EXPECT_NE(At(1, 3), nullptr);
  EXPECT_NE(At(2, 3), nullptr);
}

TEST_F(BoardMoveTest, LevelRowsArriveAtTheTopOnTheirTurn) {
  // Grid rows 0-7: key 8 arrives at the end of the first turn, key 10 at the end of the third.
  Start({Entry(BrickType::WoodBlock, 0, 8, 1), Entry(BrickType::WoodBlock, 3, 10, 2)});
  std::vector<int> steps;
  Reg::EventDispatcher().AddEventListener(AppEventType::MoveStepChanged, EventListener(this, 1, [&](AppEvent& e) { steps.push_back(e.GetValue<int>()); }));
  Turn();
  EXPECT_NE(At(0, 7), nullptr);
  EXPECT_EQ(At(3, 7), nullptr);
  Turn();
  EXPECT_EQ(At(3, 7), nullptr);
  Turn();
  ASSERT_NE(At(3, 7), nullptr);
  EXPECT_EQ(At(3, 7)->life, 2);
  EXPECT_EQ(At(0, 5)->life, 1);
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
  Reg::EventDispatcher().RemoveEventListener(AppEventType::MoveStepChanged, EventListener(this, 1, [](AppEvent&) {}));
  EXPECT_TRUE(zone->IsAllBricksCreated());
  EXPECT_NEAR(At(3, 7)->transform()->position().y, zone->GetBrickPos(3, 7).y, 1e-4);
}

TEST_F(BoardMoveTest, ATakenTopCellPushesTheWholeColumnBackOneTurn) {
  // A nail holds the top cell of column 2; its column's waiting entries come one turn later each.
  Start({Entry(BrickType::Nail, 2, 7, 9), Entry(BrickType::WoodBlock, 2, 8, 1), Entry(BrickType::WoodBlock, 3, 8, 2),
         Entry(BrickType::WoodBlock, 2, 9, 3)});
  Turn();
  EXPECT_NE(At(3, 7), nullptr);  // the rest of the row came
  EXPECT_EQ(zone->GetBrick(2, 7)->Type, BrickType::Nail);
  EXPECT_EQ(zone->levelBricks.count(10), 1u);  // the pushed entries made a new row
  EXPECT_FALSE(zone->IsAllBricksCreated());
  zone->GetBrick(2, 7)->OnDie();
  Settle();
  Turn();  // key 9 now holds the entry of life 1
  ASSERT_NE(At(2, 7), nullptr);
  EXPECT_EQ(At(2, 7)->life, 1);
  Turn();
  ASSERT_NE(At(2, 7), nullptr);
  EXPECT_EQ(At(2, 7)->life, 3);
  EXPECT_EQ(At(2, 6)->life, 1);
  EXPECT_TRUE(zone->IsAllBricksCreated());
}

TEST_F(BoardMoveTest, PushBackKeepsEveryEntryWhateverTheRowOrderInTheFile) {
  // Rows listed from the top down: the waiting entries of column 2 must all move up, none overwritten.
  Start({Entry(BrickType::WoodBlock, 2, 10, 4), Entry(BrickType::WoodBlock, 2, 9, 3), Entry(BrickType::WoodBlock, 2, 8, 2),
         Entry(BrickType::Nail, 2, 7, 9)});
  Turn();
  ASSERT_EQ(zone->levelBricks.count(11), 1u);
  EXPECT_EQ(zone->levelBricks[11][2].life, 4);
  EXPECT_EQ(zone->levelBricks[10][2].life, 3);
  EXPECT_EQ(zone->levelBricks[9][2].life, 2);
  zone->GetBrick(2, 7)->OnDie();
  Settle();
  std::vector<int> lives;
  for (int i = 0; i < 3; ++i) {
    Turn();
    ASSERT_NE(At(2, 7), nullptr);
    lives.push_back(At(2, 7)->life);
  }
  EXPECT_EQ(lives, (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(zone->IsAllBricksCreated());
}

TEST_F(BoardMoveTest, WarningFollowsRowOne) {
  Start({Entry(BrickType::WoodBlock, 0, 2, 1)});
  Turn();
  ASSERT_FALSE(game.warnings.empty());
  EXPECT_TRUE(game.warnings.back());
  At(0, 1)->OnDie();
  zone->CheckWarning();
  EXPECT_FALSE(game.warnings.back());
}

TEST_F(BoardMoveTest, RunnerEndsTheGameAfterAMoveAndGameOverFollowsLater) {
  Start({Entry(BrickType::WoodBlock, 0, 1, 1), Entry(BrickType::WoodBlock, 5, 5, 1)});
  game.runner.endGame = true;
  zone->MoveDown(false);
  EXPECT_EQ(game.ends, (std::vector<bool>{false}));
  Settle(1.0f);
  EXPECT_TRUE(game.runner.gameOvers.empty());
  Settle(0.3f);
  EXPECT_EQ(game.runner.gameOvers, (std::vector<bool>{false}));
}

}  // namespace
