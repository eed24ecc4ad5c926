#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/board/BrickBase.h"
#include "game/board/PlaceholderBrick.h"
#include "game/board/bricks/BrickCatalogue.h"
#include "game/board/SleepAction.h"
#include "game/board/bricks/monsters/BurrowBrickMonster.h"
#include "game/board/bricks/monsters/PharaohMonster.h"
#include "game/board/bricks/monsters/SummonTombstone.h"
#include "game/board/bricks/monsters/TreasureMonster.h"
#include "game/cannon/ECharacterState.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/ReviveOffer.h"
#include "game/ui/UnitStatusBar.h"
#include "game/ui/UnitStatusSlider.h"
#include "tests/board/BoardSceneFixture.h"

namespace {

// Seven columns and eight rows; red balls fired straight up the middle column (3) unless a test
// aims elsewhere. A far green zombie at the top left keeps the level going; `extra` adds the bricks
// under test.
std::string Level(const std::string& extra, int balls = 1) { return KeptLevel(extra, balls, "Red", 0); }

class MonsterSceneTest : public BoardSceneFixture {
 protected:
  void TearDown() override {
    ReviveOffer::answer = nullptr;
    GameEndBanner::Hide();
    BoardSceneFixture::TearDown();
  }

  void RunSeconds(float s) { engine().RunFrames(static_cast<int>(s * 60) + 1, kFrame); }
  static void Kill(BrickBase* b) { b->Injured(DamageInfo(100000)); }

  std::vector<BrickBase*> OfType(BrickType t) { return zone().GetBricksByType(t); }
  // Cells of the grid (through holders) that hold the brick.
  int CellsHolding(const BrickBase* b) {
    int n = 0;
    for (int y = 0; y < zone().verCellNum; ++y)
      for (int x = 0; x < zone().horCellNum; ++x)
        if (At(x, y) == b) ++n;
    return n;
  }
  const Goal* GoalOf(BrickType t) {
    for (const Goal& g : LevelManager::currentLevelData->levelGoals)
      if (g.type == t) return &g;
    return nullptr;
  }
  // Fires and plays the turn frame by frame, checking after each frame that the brick stands in
  // exactly one cell while it lives.
  void ShootWatching(double aim, const BrickBase* watched, int frames = 60 * 8) {
    WaitForCannon(60 * 60);
    AimGesture::Fire(engine(), cannon(), aim, kFrame);
    for (int i = 0; i < frames; ++i) {
      engine().RunFrames(1, kFrame);
      if (watched->state != EState::Die && !watched->inPool) {
        ASSERT_EQ(CellsHolding(watched), 1) << "frame " << i;
      }
      if (controller().GameState() == GameController::State::Stop) return;
      if (i > 30 && cannon().State() == ECharacterState::None && !cannon().Moving()) return;
    }
  }
};

TEST_F(MonsterSceneTest, ABurrowerDigsInAtOneTurnEndAndOutAtTheNextButNotOnAnInterruptedTurn) {
  PlayLevel(Level(R"(, {"type": 32, "x": 3, "y": 6, "life": 50, "brickColor": "Green"})"));
  auto* miner = dynamic_cast<BurrowBrickMonster*>(At(3, 6));
  ASSERT_NE(miner, nullptr);
  EXPECT_FALSE(miner->inGround);

  // Out of the ground a red ball hurts the green miner: any colour does.
  ASSERT_TRUE(Shoot(0));
  const int afterFirst = miner->life;
  EXPECT_LT(afterFirst, 50);
  EXPECT_TRUE(miner->inGround);
  EXPECT_FALSE(miner->LifeTextVisible());
  EXPECT_FALSE(miner->CanBeAttack());

  // A snapshot keeps it in the ground: a brick made again from it is in the ground too.
  auto snapshot = zone().CreateMemento();
  const int snapX = miner->posX, snapY = miner->posY;

  // In the ground nothing hurts it; the next turn end brings it out.
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(miner->life, afterFirst);
  EXPECT_FALSE(miner->inGround);
  EXPECT_TRUE(miner->LifeTextVisible());

  // A turn cut short does not count.
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                          ECharacterState::Interrupt);
  EXPECT_FALSE(miner->inGround);

  // Restored after the step down, the miner goes back to the snapshot's cell, in the ground again.
  zone().ReturnMemento(*snapshot);
  auto* back = dynamic_cast<BurrowBrickMonster*>(At(snapX, snapY));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->inGround);
  EXPECT_FALSE(back->LifeTextVisible());
  EXPECT_EQ(back->life, afterFirst);
}

TEST_F(MonsterSceneTest, TwoThrowersSteppingDownCostTheCannonFourLifeShownWhenTheBombsLand) {
  cannon().startLife = 100;
  PlayLevel(Level(R"(, {"type": 31, "x": 1, "y": 5, "life": 50, "brickColor": "Blue"},
                      {"type": 31, "x": 5, "y": 5, "life": 50, "brickColor": "Blue"})"));
  UnitStatusBar* bar = cannon().unitStatusBar;
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->Shown());
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(cannon().currentLife, 100 - 1 - 4);  // the shot, then two bombs
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  RunSeconds(1.2f);  // the bombs land
  EXPECT_EQ(bar->hpSlider->currentValue, 95);
  EXPECT_EQ(bar->hpSlider->hpText->text, "95");
}

TEST_F(MonsterSceneTest, ACannonBombedToNoLifeLosesTheGameWithTheReviveOffer) {
  for (bool accept : {false, true}) {
    cannon().startLife = 5;
    PlayLevel(Level(R"(, {"type": 31, "x": 1, "y": 5, "life": 50, "brickColor": "Blue"},
                        {"type": 31, "x": 5, "y": 5, "life": 50, "brickColor": "Blue"})"));
    int offers = 0;
    ReviveOffer::answer = [&](const ReviveOffer::Offer& o) {
      ++offers;
      if (accept)
        o.accept();
      else
        o.decline();
    };
    ASSERT_TRUE(Shoot(0));  // 5 - 1 for the shot, then 2 and 2
    EXPECT_EQ(cannon().currentLife, 0);
    EXPECT_EQ(controller().GameState(), GameController::State::Stop);
    EXPECT_FALSE(controller().isWin);
    RunSeconds(BrickZone::kGameOverDelay + 1.2f);
    EXPECT_EQ(offers, 1);
    if (accept) {
      // Revived: the cannon has its whole life back and the game goes on.
      EXPECT_EQ(controller().GameState(), GameController::State::Run);
      EXPECT_EQ(cannon().currentLife, 5);
      EXPECT_EQ(cannon().unitStatusBar->hpSlider->currentValue, 5);
    } else {
      EXPECT_TRUE(GameEndBanner::shown);
      EXPECT_FALSE(GameEndBanner::won);
    }
    ReviveOffer::answer = nullptr;
    GameEndBanner::Hide();
  }
}

TEST_F(MonsterSceneTest, AThrowerHeldBackWhileARevivePullsTheBoardUpThrowsNothing) {
  cannon().startLife = 100;
  PlayLevel(Level(R"(, {"type": 31, "x": 3, "y": 1, "life": 50, "brickColor": "Blue"},
                      {"type": 1, "x": 3, "y": 2, "life": 50, "brickColor": "Blue"},
                      {"type": 1, "x": 3, "y": 3, "life": 50, "brickColor": "Blue"},
                      {"type": 1, "x": 3, "y": 4, "life": 50, "brickColor": "Blue"})"));
  // The three zombies above it sleep, so they stay and the thrower cannot move up.
  for (int y = 2; y <= 4; ++y) At(3, y)->AppendStateAction(std::make_unique<SleepAction>(At(3, y), 1));
  zone().MoveUpRevive();
  EXPECT_EQ(At(3, 1)->Type, BrickType::ThrowBombMonster);
  EXPECT_EQ(cannon().currentLife, 100);
}

TEST_F(MonsterSceneTest, EveryModeEndsTheGameOnceTheCannonHasNoLife) {
  for (GameMode mode : {GameMode::Main, GameMode::Endless}) {
    if (mode == GameMode::Main)
      PlayLevel(Level(""));
    else
      controller().StartNewGame(GameMode::Endless, LevelType::None);
    IGameModeRunner& runner = *GameModeDispatcher::Instance().Runner();
    bool win = true;
    EXPECT_FALSE(runner.CheckGameEnd(false, win)) << static_cast<int>(mode);
    cannon().currentLife = 0;
    EXPECT_TRUE(runner.CheckGameEnd(false, win)) << static_cast<int>(mode);
    EXPECT_FALSE(win);
  }
}

TEST_F(MonsterSceneTest, AJumperLandsTwoRowsDownInOneCellAndARowZeroLandingEndsTheGame) {
  struct Case {
    int startRow;
    bool blockOwnColumn;
    int landingRow;
    bool lost;
  } cases[] = {{6, false, 3, false}, {6, true, 3, false}, {2, false, 0, true}};
  for (const Case& c : cases) {
    std::string extra = R"(, {"type": 33, "x": 3, "y": )" + std::to_string(c.startRow) +
                        R"(, "life": 50, "brickColor": "Blue"})";
    // A blue zombie stepping into the cell two rows under the jumper's step takes its own column.
    if (c.blockOwnColumn) extra += R"(, {"type": 1, "x": 3, "y": 4, "life": 50, "brickColor": "Blue"})";
    PlayLevel(Level(extra));
    BrickBase* jumper = At(3, c.startRow);
    ASSERT_NE(jumper, nullptr);
    ShootWatching(0, jumper);
    RunSeconds(1.5f);
    EXPECT_EQ(jumper->posY, c.landingRow) << "from row " << c.startRow;
    EXPECT_EQ(At(jumper->posX, jumper->posY), jumper);
    EXPECT_EQ(CellsHolding(jumper), 1);
    EXPECT_EQ(jumper->posX != 3, c.blockOwnColumn);
    EXPECT_FALSE(jumper->isMoving);
    EXPECT_EQ(controller().GameState() == GameController::State::Stop, c.lost) << "from row " << c.startRow;
    if (c.lost) {
      EXPECT_FALSE(controller().isWin);
    }
  }
}

TEST_F(MonsterSceneTest, ABrickSteppingOntoASpringInRowTwoIsThrownToRowZeroAndTheGameEnds) {
  PlayLevel(Level(R"(, {"type": 41, "x": 3, "y": 2, "life": 1},
                      {"type": 1, "x": 3, "y": 3, "life": 50, "brickColor": "Blue"})"));
  auto* spring = dynamic_cast<PlaceholderBrick*>(zone().GetBrick(3, 2));
  ASSERT_NE(spring, nullptr);
  BrickBase* zombie = At(3, 3);
  ASSERT_NE(zombie, nullptr);
  ShootWatching(0, zombie);
  RunSeconds(1.5f);
  EXPECT_EQ(zombie->posY, 0);
  EXPECT_EQ(At(zombie->posX, 0), zombie);
  EXPECT_EQ(zone().GetBrick(3, 2), nullptr);  // the spring is used up
  EXPECT_EQ(spring->state, EState::Die);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  EXPECT_FALSE(controller().isWin);
}

TEST_F(MonsterSceneTest, APharaohOfOneLifeSummonsAColourlessZombieOfOneLifeCountedOnceInTheGoals) {
  PlayLevel(Level(R"(, {"type": 37, "x": 3, "y": 5, "life": 1, "brickColor": "Blue"})"));
  const Goal* goal = GoalOf(BrickType::Normal);
  ASSERT_NE(goal, nullptr);
  ASSERT_EQ(goal->targetNum, 1);
  ASSERT_TRUE(Shoot(0));  // red balls leave the blue pharaoh alone
  std::vector<BrickBase*> zombies = OfType(BrickType::Normal);
  ASSERT_EQ(zombies.size(), 2u);
  BrickBase* summoned = zombies[0]->fullLife == 500 ? zombies[1] : zombies[0];
  EXPECT_EQ(summoned->life, 1);
  EXPECT_EQ(summoned->Color(), BrickColor::None);
  EXPECT_LE(std::abs(summoned->posX - 3), 1);
  EXPECT_LE(std::abs(summoned->posY - 4), 1);
  EXPECT_EQ(goal->targetProgress, -1);

  // Killing the summoned zombie does not win the level: the level's own zombie is still there.
  Kill(summoned);
  EXPECT_EQ(goal->targetProgress, 0);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
}

TEST_F(MonsterSceneTest, SummonedLifeIsHalfThePharaohsRoundedToEvenAndAtLeastOne) {
  const int cases[][2] = {{1, 1}, {2, 1}, {0, 1}, {-4, 1}, {7, 4}, {13, 6}, {15, 8}, {20, 10}};
  for (const auto& c : cases) EXPECT_EQ(PharaohMonster::SummonLife(c[0]), c[1]) << c[0];
}

TEST_F(MonsterSceneTest, ATombstoneSummons0Point3sAfterItsStepUnlessBrokenMeanwhile) {
  for (bool broken : {false, true}) {
    PlayLevel(Level(R"(, {"type": 44, "x": 3, "y": 5, "life": 5, "brickColor": "Blue"})"));
    const Goal* goal = GoalOf(BrickType::Normal);
    ASSERT_NE(goal, nullptr);
    auto* stone = dynamic_cast<SummonTombstone*>(At(3, 5));
    ASSERT_NE(stone, nullptr);
    ASSERT_TRUE(Shoot(0));
    ASSERT_EQ(stone->posY, 4);
    EXPECT_EQ(OfType(BrickType::Normal).size(), 1u);  // not yet
    if (broken) Kill(stone);
    RunSeconds(0.15f);
    EXPECT_EQ(OfType(BrickType::Normal).size(), 1u);
    RunSeconds(0.3f);
    std::vector<BrickBase*> zombies = OfType(BrickType::Normal);
    if (broken) {
      EXPECT_EQ(zombies.size(), 1u);
      EXPECT_EQ(goal->targetProgress, 0);
      continue;
    }
    ASSERT_EQ(zombies.size(), 2u);
    BrickBase* summoned = zombies[0]->fullLife == 500 ? zombies[1] : zombies[0];
    EXPECT_GE(summoned->posY, SummonTombstone::kMinSummonRow);
    EXPECT_GE(summoned->life, 20);
    EXPECT_LE(summoned->life, 29);
    EXPECT_TRUE(summoned->Color() == BrickColor::Green || summoned->Color() == BrickColor::Blue);
    EXPECT_EQ(goal->targetProgress, -1);  // one more zombie to kill
  }
}

TEST_F(MonsterSceneTest, AColourlessZombieInABoxComesOutInAColourOfTheBoard) {
  PlayLevel(R"({"width": 7, "ballNum": 1, "bricks": [
    {"type": 1, "x": 1, "y": 6, "life": 50, "brickColor": "Red"},
    {"type": 1, "x": 5, "y": 6, "life": 50, "brickColor": "Blue"}]})");
  // Made as the board makes any brick: level files get their zombies coloured when loaded.
  BrickData box(static_cast<int>(BrickType::ZombieBox), 3, 4, 5);
  box.subBrick = std::make_unique<BrickData>(static_cast<int>(BrickType::Normal), 0, 0, 12);
  ASSERT_NE(zone().CreateSingleBrick(box, 3, 4), nullptr);
  Kill(At(3, 4));
  BrickBase* released = At(3, 4);
  ASSERT_NE(released, nullptr);
  EXPECT_EQ(released->Type, BrickType::Normal);
  EXPECT_EQ(released->life, 12);
  EXPECT_TRUE(released->Color() == BrickColor::Red || released->Color() == BrickColor::Blue)
      << EnumName(released->Color());
}

TEST_F(MonsterSceneTest, ABoxReleasingTheLastZombieDoesNotFinishTheGameAndItsZombieCountsOnce) {
  struct Case {
    int type;  // ZombieBox or Tombstone
    bool withZombie;
  } cases[] = {{40, true}, {51, true}, {40, false}};
  for (const Case& c : cases) {
    std::string sub = c.withZombie ? R"(, "subBrick": {"type": 1, "life": 8, "brickColor": "Green"})" : "";
    PlayLevel(R"({"width": 7, "ballNum": 1, "bricks": [{"type": )" + std::to_string(c.type) +
              R"(, "x": 3, "y": 5, "life": 5)" + sub + "}]}");
    Kill(At(3, 5));
    if (!c.withZombie) {
      // An empty box was the last brick: the board is clear.
      EXPECT_EQ(controller().GameState(), GameController::State::Stop);
      EXPECT_TRUE(controller().isWin);
      continue;
    }
    const Goal* goal = GoalOf(BrickType::Normal);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->targetNum, 1);
    EXPECT_EQ(controller().GameState(), GameController::State::Run) << c.type;
    BrickBase* zombie = At(3, 5);
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(goal->targetProgress, 0);
    Kill(zombie);
    EXPECT_EQ(goal->targetProgress, 1);
    EXPECT_EQ(controller().GameState(), GameController::State::Stop);
    EXPECT_TRUE(controller().isWin);
  }
}

TEST_F(MonsterSceneTest, UndoingTheTurnInWhichABoxOpenedBringsTheBoxBack) {
  PlayLevel(Level(R"(, {"type": 40, "x": 3, "y": 5, "life": 5, "subBrick": {"type": 1, "life": 8, "brickColor": "Green"}})"));
  const Goal* goal = GoalOf(BrickType::Normal);
  ASSERT_NE(goal, nullptr);
  ASSERT_EQ(goal->targetNum, 2);
  auto snapshot = zone().CreateMemento();
  Kill(At(3, 5));
  ASSERT_EQ(At(3, 5)->Type, BrickType::Normal);
  zone().ReturnMemento(*snapshot);
  BrickBase* box = At(3, 5);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Type, BrickType::ZombieBox);
  EXPECT_EQ(box->templateName, "ZombieBox");
  EXPECT_EQ(box->life, 5);
  EXPECT_EQ(CellsHolding(box), 1);
  // Broken again, it releases its zombie again, and that zombie counts once.
  Kill(box);
  ASSERT_EQ(At(3, 5)->Type, BrickType::Normal);
  Kill(At(3, 5));
  EXPECT_EQ(goal->targetProgress, 1);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
}

TEST_F(MonsterSceneTest, ATreasureMonsterLeavesAPickupOrExploderOfOneLife) {
  const auto& kinds = TreasureMonster::randomBrickTypeList;
  // Seeds whose draws give a plane, a badge, a bomb, a coin monster, a laser and a firecracker.
  for (uint64_t seed : {1u, 10u, 19u, 12u, 13u, 15u}) {
    PlayLevel(Level(R"(, {"type": 30, "x": 3, "y": 5, "life": 5, "brickColor": "Blue"})"));
    // The kind is the death's first draw.
    GameRandom::Seed(seed);
    const BrickType expected = kinds[GameRandom::Range(0, static_cast<int>(kinds.size()))];
    GameRandom::Seed(seed);
    Kill(At(3, 5));
    BrickBase* left = At(3, 5);
    if (!BrickCatalogue::CanBuild(std::string(EnumName(expected)))) {
      EXPECT_EQ(left, nullptr) << EnumName(expected);
      continue;
    }
    ASSERT_NE(left, nullptr) << EnumName(expected);
    EXPECT_EQ(left->Type, expected);
    EXPECT_EQ(left->life, 1);
    EXPECT_EQ(controller().GameState(), GameController::State::Run);
  }
}

TEST_F(MonsterSceneTest, TheLifeBarsFillShrinksTowardsItsLeftEndAndTheTrailFollows) {
  cannon().startLife = 10;
  PlayLevel(Level(""));
  UnitStatusSlider* s = cannon().unitStatusBar->hpSlider;
  ASSERT_NE(s, nullptr);
  const float w = s->originSize.x;
  struct Case {
    double value;
    double shown;
    float width;
  } cases[] = {{10, 10, w}, {5, 5, w / 2}, {15, 10, w}, {-3, 0, 0}, {2.5, 2.5, w / 4}};
  for (const Case& c : cases) {
    s->Setup(10, 10);
    s->UpdateSliderValue(c.value);
    EXPECT_EQ(s->currentValue, c.shown);
    if (c.width > 0) {
      EXPECT_FLOAT_EQ(s->spriteRenderer->size.x, c.width) << c.value;
      // The left end stays where the full bar's left end is.
      EXPECT_NEAR(s->spriteRenderer->offset.x - c.width / 2, -w / 2, 1e-5f) << c.value;
    } else {
      EXPECT_FALSE(s->spriteRenderer->enabled());
    }
  }
  s->Setup(10, 10);
  s->UpdateSliderValue(4);
  EXPECT_EQ(s->TrailValue(), 10);
  RunSeconds(0.5f);
  EXPECT_GT(s->TrailValue(), 4);
  EXPECT_LT(s->TrailValue(), 10);
  RunSeconds(1.2f);
  EXPECT_DOUBLE_EQ(s->TrailValue(), 4);
}

TEST_F(MonsterSceneTest, AnUnlimitedLifeHidesTheBar) {
  PlayLevel(Level(""));
  EXPECT_FALSE(cannon().unitStatusBar->Shown());
  EXPECT_EQ(cannon().maxLife, INT_MAX);
}

}  // namespace
