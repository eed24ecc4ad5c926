// Cell holders in the whole game scene: holes, magic blocks, sinks and conveyor belts with the bricks
// that stand in them, through real turns.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/board/BrickBase.h"
#include "game/board/PlaceholderBrick.h"
#include "game/board/RollArrowGenerator.h"
#include "game/board/bricks/holders/Burrow.h"
#include "game/board/bricks/holders/Conveyor.h"
#include "game/board/bricks/holders/ConveyorGroup.h"
#include "game/board/bricks/holders/MagicZombieBlock.h"
#include "game/board/bricks/holders/Sink.h"
#include "tests/board/BoardSceneFixture.h"

namespace {

// Seven columns, one green ball fired straight up the empty middle column (3); a far green zombie
// keeps the level going while `extra` puts the bricks under test on the board.
std::string Level(const std::string& extra, int balls = 1) { return KeptLevel(extra, balls, "Green", 6); }

std::string Entry(int type, int x, int y, int life = 50, const std::string& more = "") {
  return R"(, {"type": )" + std::to_string(type) + R"(, "x": )" + std::to_string(x) + R"(, "y": )" +
         std::to_string(y) + R"(, "life": )" + std::to_string(life) + more + "}";
}

constexpr int kWood = 20, kNormal = 1, kSponge = 38, kBurrow = 14, kSink = 49, kMagic = 50, kConveyor = 52;

class HolderSceneTest : public BoardSceneFixture {
 protected:
  // Plays the level of the bricks under test.
  void PlayLevel(const std::string& extra, int balls = 1) { BoardSceneFixture::PlayLevel(Level(extra, balls)); }
  template <class T>
  T* Holder(int x, int y) {
    return dynamic_cast<T*>(zone().GetBrick(x, y));
  }
  void Run(float seconds) { engine().RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), kFrame); }
  // A brick of the level made straight into the cell (x, y), as a summon or a new row would be.
  BrickBase* MakeAt(int type, int x, int y, int life = 50) {
    BrickData d(type, x, y, life);
    return zone().CreateSingleBrick(d, x, y);
  }

  // Every brick stands in exactly the cells it says, once, and every holder in its own cell with its
  // brick there too: no brick in two cells, none lost between them.
  void ExpectConsistent() {
    std::map<BrickBase*, int> seen;
    for (int y = 0; y < zone().verCellNum; ++y)
      for (int x = 0; x < zone().horCellNum; ++x) {
        BrickBase* cell = zone().GetBrick(x, y);
        if (auto* h = dynamic_cast<PlaceholderBrick*>(cell)) {
          EXPECT_EQ(h->posX, x);
          EXPECT_EQ(h->posY, y);
        }
        BrickBase* b = At(x, y);
        if (!b || b->SizeX > 1 || b->SizeY > 1) continue;
        ++seen[b];
        EXPECT_EQ(b->posX, x) << "brick at " << x << "," << y;
        EXPECT_EQ(b->posY, y) << "brick at " << x << "," << y;
        EXPECT_FALSE(b->inPool);
      }
    for (auto& [b, n] : seen) EXPECT_EQ(n, 1) << "a brick in " << n << " cells";
  }
};

// ---------------------------------------------------------------- the hole

TEST_F(HolderSceneTest, ABrickFallsIntoAHoleShrinksAwayAndComesOutBelow) {
  PlayLevel(Entry(kBurrow, 1, 3, 1) + Entry(kWood, 1, 4));
  BrickBase* wood = At(1, 4);
  ASSERT_NE(wood, nullptr);
  const float cell = zone().CellSize();
  ASSERT_TRUE(Shoot(0));
  Run(1.0f);
  auto* hole = Holder<Burrow>(1, 3);
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->InSideBrick, wood);
  EXPECT_EQ(At(1, 3), wood);
  EXPECT_NEAR(wood->transform()->localScale().x, 0.0f, 1e-4f);
  ExpectConsistent();

  ASSERT_TRUE(Shoot(0));
  Run(1.0f);
  EXPECT_EQ(hole->InSideBrick, nullptr);
  EXPECT_EQ(Holder<Burrow>(1, 3), hole);  // the hole stays
  EXPECT_EQ(At(1, 2), wood);
  EXPECT_NEAR(wood->transform()->localScale().x, cell, 1e-4f);
  EXPECT_NEAR(wood->transform()->position().y, zone().GetBrickPos(1, 2).y, 1e-4f);
  ExpectConsistent();
}

TEST_F(HolderSceneTest, ABrickLeavingAHoleOverATakenCellComesOutInAnotherColumnOfThatRow) {
  // A sponge under the hole never moves: the brick comes out beside it, in row 2.
  PlayLevel(Entry(kBurrow, 1, 3, 1) + Entry(kWood, 1, 4) + Entry(kSponge, 1, 2, 1));
  BrickBase* wood = At(1, 4);
  ASSERT_TRUE(Shoot(0));
  ASSERT_TRUE(Shoot(0));
  Run(1.0f);
  EXPECT_EQ(wood->posY, 2);
  EXPECT_NE(wood->posX, 1);
  EXPECT_EQ(At(wood->posX, 2), wood);
  EXPECT_EQ(Holder<Burrow>(1, 3)->InSideBrick, nullptr);
  ExpectConsistent();
}

TEST_F(HolderSceneTest, ABrickWithNowhereToComeOutStaysDownTheHole) {
  // Row 2 is all sponges: no free cell to come out into.
  std::string row;
  for (int x = 0; x < 7; ++x) row += Entry(kSponge, x, 2, 1);
  PlayLevel(Entry(kBurrow, 1, 3, 1) + Entry(kWood, 1, 4) + row);
  BrickBase* wood = At(1, 4);
  ASSERT_TRUE(Shoot(-40));
  ASSERT_TRUE(Shoot(-40));
  Run(1.0f);
  EXPECT_EQ(Holder<Burrow>(1, 3)->InSideBrick, wood);
  EXPECT_EQ(At(1, 3), wood);
  ExpectConsistent();
}

// ---------------------------------------------------------------- the magic block

TEST_F(HolderSceneTest, AMagicBlockTurnsTheBrickFallingInIntoItsSubEntryShownAfterTheBlocksDeath) {
  PlayLevel(Entry(kMagic, 1, 3, 1, R"(, "subBrick": {"type": 1, "x": 1, "y": 3, "life": 7, "brickColor": "Blue"})") +
            Entry(kNormal, 1, 4, 9, R"(, "brickColor": "Green")"));
  LevelDataPtr level = controller().levelData;
  ASSERT_EQ(level->levelGoals.size(), 1u);
  // The far zombie, the one above the block and the block's own: each counts once.
  EXPECT_EQ(level->levelGoals[0].targetNum, 3);
  BrickBase* falling = At(1, 4);
  ASSERT_TRUE(Shoot(0));
  // Catch the new zombie while the block's death still plays: it stands in the cell, unseen.
  ASSERT_TRUE(engine().RunUntil([&] { BrickBase* b = At(1, 3); return b && b != falling; }, 120, kFrame));
  BrickBase* made = At(1, 3);
  EXPECT_EQ(made->Type, BrickType::Normal);
  EXPECT_EQ(made->life, 7);
  EXPECT_EQ(made->Color(), BrickColor::Blue);
  EXPECT_FALSE(made->gameObject()->activeSelf());
  EXPECT_EQ(zone().GetBrick(1, 3), made);  // the block has left the grid
  Run(1.0f);
  EXPECT_TRUE(made->gameObject()->activeSelf());
  EXPECT_EQ(falling->state, EState::Die);
  EXPECT_EQ(level->levelGoals[0].targetProgress, 1);  // the zombie that fell in
  ExpectConsistent();
  made->OnDie();
  EXPECT_EQ(level->levelGoals[0].targetProgress, 2);  // and the one it became, once
}

TEST_F(HolderSceneTest, AMagicBlockWithoutSubEntryTakesTheBrickAndLeavesTheCellEmpty) {
  PlayLevel(Entry(kMagic, 1, 3, 1) + Entry(kWood, 1, 4));
  ASSERT_TRUE(Shoot(0));
  Run(1.0f);
  EXPECT_EQ(zone().GetBrick(1, 3), nullptr);
  EXPECT_EQ(zone().GetBricksByType(BrickType::WoodBlock).size(), 0u);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);  // the far zombie is still there
}

TEST_F(HolderSceneTest, TheLastBrickFallingIntoAMagicBlockDoesNotWinWhileItsZombieIsComing) {
  // Only the block and a wood block: the wood's death must not clear the board, the zombie follows.
  Play(R"({"width": 7, "ballNum": 1, "initBallColors": ["Green"], "bricks": [
    {"type": 50, "x": 1, "y": 3, "life": 1, "subBrick": {"type": 1, "x": 1, "y": 3, "life": 7, "brickColor": "Green"}},
    {"type": 20, "x": 1, "y": 4, "life": 50}]})");
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  ASSERT_TRUE(Shoot(0));
  Run(1.0f);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  ASSERT_NE(At(1, 3), nullptr);
  EXPECT_EQ(At(1, 3)->Type, BrickType::Normal);
}

// ---------------------------------------------------------------- the sink

TEST_F(HolderSceneTest, ASinkHidesTheBrickInsideAndShowsItAgainWhenItLeaves) {
  PlayLevel(Entry(kSink, 1, 3, 1) + Entry(kWood, 1, 4));
  BrickBase* wood = At(1, 4);
  ASSERT_TRUE(Shoot(0));
  Run(1.0f);
  EXPECT_EQ(Holder<Sink>(1, 3)->InSideBrick, wood);
  EXPECT_FALSE(wood->gameObject()->activeSelf());
  ASSERT_TRUE(Shoot(0));
  Run(1.0f);
  EXPECT_EQ(At(1, 2), wood);
  EXPECT_TRUE(wood->gameObject()->activeSelf());
  EXPECT_EQ(Holder<Sink>(1, 3)->InSideBrick, nullptr);
  ExpectConsistent();
}

TEST_F(HolderSceneTest, BallsPassOverABrickHiddenInASinkOrDownAHole) {
  // Both holders sit in the ball's lane, column 3, each with a wood in it; a third wood above them
  // takes the hits instead.
  PlayLevel(Entry(kSink, 3, 2, 1) + Entry(kBurrow, 3, 4, 1) + Entry(kWood, 3, 6, 30), 3);
  BrickBase* sunk = MakeAt(kWood, 3, 2, 10);
  BrickBase* holed = MakeAt(kWood, 3, 4, 10);
  Run(0.5f);  // the hole's brick has shrunk away
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(sunk->life, 10);
  EXPECT_EQ(holed->life, 10);
  ASSERT_EQ(zone().GetBricksByType(BrickType::WoodBlock).size(), 3u);
  BrickBase* top = nullptr;
  for (BrickBase* b : zone().GetBricksByType(BrickType::WoodBlock))
    if (b != sunk && b != holed) top = b;
  ASSERT_NE(top, nullptr);
  EXPECT_LT(top->life, 30);
}

// ---------------------------------------------------------------- any holder

struct HolderCase {
  const char* name;
  int type;
  // A hole lets its brick out into another column when it cannot go lower.
  bool letsOutSideways = false;
};
class AnyHolderTest : public HolderSceneTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(AnyHolderTest, ABrickDyingInAHolderLeavesTheHolderInItsCellAndEmpty) {
  PlayLevel(Entry(GetParam().type, 2, 4, 1));
  auto* holder = Holder<PlaceholderBrick>(2, 4);
  ASSERT_NE(holder, nullptr);
  BrickBase* wood = MakeAt(kWood, 2, 4);
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(holder->InSideBrick, wood);  // made in the holder, the holder keeps its cell
  EXPECT_EQ(zone().GetBrick(2, 4), holder);
  wood->OnDie();
  EXPECT_EQ(holder->InSideBrick, nullptr);
  EXPECT_EQ(zone().GetBrick(2, 4), holder);
  EXPECT_EQ(At(2, 4), nullptr);
  EXPECT_EQ(wood->transform()->parent(), zone().transform());
  EXPECT_TRUE(wood->gameObject()->activeSelf());  // it dies in view
  Run(1.0f);
  EXPECT_TRUE(wood->inPool);
  // The empty holder takes the next brick that comes.
  BrickBase* next = MakeAt(kWood, 2, 4);
  EXPECT_EQ(holder->InSideBrick, next);
  ExpectConsistent();
}

TEST_P(AnyHolderTest, ABrickInAHolderOnTheBottomRowIsNeverLost) {
  PlayLevel(Entry(GetParam().type, 2, 0, 1));
  BrickBase* wood = MakeAt(kWood, 2, 0);
  ASSERT_TRUE(Shoot(0));
  Run(1.0f);
  if (GetParam().letsOutSideways) {
    EXPECT_EQ(wood->posY, 0);
    EXPECT_NE(wood->posX, 2);
    EXPECT_EQ(At(wood->posX, 0), wood);
    EXPECT_EQ(Holder<PlaceholderBrick>(2, 0)->InSideBrick, nullptr);
  } else {
    EXPECT_EQ(At(2, 0), wood);
    EXPECT_EQ(Holder<PlaceholderBrick>(2, 0)->InSideBrick, wood);
  }
  ExpectConsistent();
}

TEST_P(AnyHolderTest, HoldersNeverHoldBackTheClear) {
  // The zombie is the last brick that must die; the holder (empty or not) does not count.
  Play(R"({"width": 7, "ballNum": 1, "initBallColors": ["Green"], "bricks": [
    {"type": 1, "x": 3, "y": 5, "life": 1, "brickColor": "Green"},
    {"type": )" + std::to_string(GetParam().type) + R"(, "x": 1, "y": 2, "life": 1},
    {"type": )" + std::to_string(GetParam().type) + R"(, "x": 5, "y": 2, "life": 1}]})");
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  EXPECT_TRUE(controller().isWin);
}

TEST_F(HolderSceneTest, AnUnusedMagicBlockDoesNotHoldBackTheClear) {
  Play(R"({"width": 7, "ballNum": 1, "initBallColors": ["Green"], "bricks": [
    {"type": 1, "x": 3, "y": 5, "life": 1, "brickColor": "Green"},
    {"type": 50, "x": 1, "y": 2, "life": 1}]})");
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  EXPECT_TRUE(controller().isWin);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnyHolderTest,
                         ::testing::Values(HolderCase{"Burrow", kBurrow, true}, HolderCase{"Sink", kSink},
                                           HolderCase{"Conveyor", kConveyor}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolderSceneTest, AHoldersSubEntryStartsInIt) {
  PlayLevel(Entry(kSink, 1, 3, 1, R"(, "subBrick": {"type": 20, "x": 1, "y": 3, "life": 12})") +
            Entry(kConveyor, 4, 3, 1, R"(, "subBrick": {"type": 20, "x": 4, "y": 3, "life": 13})"));
  ASSERT_NE(At(1, 3), nullptr);
  EXPECT_EQ(At(1, 3)->life, 12);
  EXPECT_FALSE(At(1, 3)->gameObject()->activeSelf());
  ASSERT_NE(At(4, 3), nullptr);
  EXPECT_EQ(At(4, 3)->transform()->parent(), zone().GetBrick(4, 3)->transform());
  ExpectConsistent();
}

TEST_F(HolderSceneTest, ANewRowEntersAnEmptyHolderOnTheTopRow) {
  // Row 7 is the top row of eight; the entries of row 8 arrive there at the first turn end.
  PlayLevel(Entry(kSink, 1, 7, 1) + Entry(kWood, 1, 8, 21) + Entry(kSink, 4, 7, 1, R"(, "subBrick": {"type": 20, "x": 4, "y": 7, "life": 5})") +
            Entry(kWood, 4, 8, 22) + Entry(kSponge, 4, 6, 1) + Entry(kSponge, 4, 5, 1));
  ASSERT_TRUE(Shoot(0));
  Run(1.0f);
  auto* sink = Holder<Sink>(1, 7);
  ASSERT_NE(sink, nullptr);
  ASSERT_NE(sink->InSideBrick, nullptr);
  EXPECT_EQ(sink->InSideBrick->life, 21);
  // A holder with a brick in it (kept there by the sponges below) holds the column back, as any brick
  // there does.
  EXPECT_EQ(At(4, 7)->life, 5);
  EXPECT_EQ(zone().GetBricksByType(BrickType::WoodBlock).size(), 2u);
  ExpectConsistent();
}

TEST_F(HolderSceneTest, ASnapshotBringsBackABrickIntoTheHolderItStoodIn) {
  PlayLevel(Entry(kSink, 2, 4, 1));
  BrickBase* wood = MakeAt(kWood, 2, 4, 9);
  auto snap = zone().CreateMemento();
  wood->OnDie();
  Run(1.0f);
  zone().ReturnMemento(*snap);
  auto* sink = Holder<Sink>(2, 4);
  ASSERT_NE(sink, nullptr);  // not overwritten by the brick made again
  ASSERT_NE(sink->InSideBrick, nullptr);
  EXPECT_EQ(sink->InSideBrick->life, 9);
  EXPECT_FALSE(sink->InSideBrick->gameObject()->activeSelf());
  ExpectConsistent();
}

TEST_F(HolderSceneTest, AReviveParksABrickRidingABeltOffTheBeltAndBringsItBack) {
  // Rows 5 to 7 are the top three of eight: a revive parks what stands there.
  PlayLevel(Entry(kConveyor, 2, 6, 1) + Entry(kConveyor, 3, 6, 1));
  BrickBase* wood = MakeAt(kWood, 2, 6);
  ASSERT_EQ(wood->transform()->parent(), zone().GetBrick(2, 6)->transform());
  zone().MoveUpRevive();
  EXPECT_EQ(wood->transform()->parent(), zone().transform());
  EXPECT_FALSE(wood->gameObject()->activeSelf());
  for (int x = 2; x <= 3; ++x) EXPECT_EQ(Holder<Conveyor>(x, 6)->InSideBrick, nullptr);
  Run(3.0f);  // the belt runs on without it
  EXPECT_FALSE(wood->gameObject()->activeSelf());
  ExpectConsistent();
}

// ---------------------------------------------------------------- conveyors

// A square loop of four conveyors: (1,1) (2,1) (1,2) (2,2), made in that order.
std::string Loop() {
  return Entry(kConveyor, 1, 1, 1) + Entry(kConveyor, 2, 1, 1) + Entry(kConveyor, 1, 2, 1) + Entry(kConveyor, 2, 2, 1);
}

TEST_F(HolderSceneTest, ABrickOnAFourCellLoopGoesAroundItOneCellPerSecond) {
  PlayLevel(Loop());
  BrickBase* wood = MakeAt(kWood, 2, 2);
  ASSERT_NE(wood, nullptr);
  ConveyorGroup& group = *zone().conveyorGroup;
  ASSERT_EQ(group.conveyorDict.size(), 1u);
  // The walk starts at the last one made, (2,2), and goes left, down, right: round the square.
  const std::vector<CellPos> path = {{2, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}};
  for (size_t i = 1; i < path.size(); ++i) {
    Run(0.9f);
    EXPECT_EQ(wood->posX, path[i - 1].x) << "still in its cell just before second " << i;
    EXPECT_EQ(wood->posY, path[i - 1].y);
    Run(0.1f);
    EXPECT_EQ(wood->posX, path[i].x) << "second " << i;
    EXPECT_EQ(wood->posY, path[i].y);
    EXPECT_EQ(At(path[i].x, path[i].y), wood);
    const eng::Vec3 centre = zone().GetBrickPos(path[i].x, path[i].y);
    EXPECT_NEAR(wood->transform()->position().x, centre.x, 1e-4f);
    EXPECT_NEAR(wood->transform()->position().y, centre.y, 1e-4f);
    ExpectConsistent();
  }
}

TEST_F(HolderSceneTest, TheBeltRunsWhileBallsFlyAndCarriesABrickThatFellOnIt) {
  // Forty balls keep the volley out for seconds; the wood above the loop falls onto it at the first
  // turn end and rides from then on.
  PlayLevel(Loop() + Entry(kWood, 2, 3), 40);
  ConveyorGroup& group = *zone().conveyorGroup;
  Conveyor* first = group.conveyorDict.begin()->second.front();
  CellPos start{first->posX, first->posY};
  WaitForCannon();
  AimGesture::Fire(engine(), cannon(), 0, kFrame);
  bool movedInFlight = false;
  engine().RunUntil([&] {
    if (cannon().State() == ECharacterState::Hit && (first->posX != start.x || first->posY != start.y)) movedInFlight = true;
    return cannon().State() == ECharacterState::None && !cannon().Moving();
  }, 60 * 60, kFrame);
  EXPECT_TRUE(movedInFlight);
  Run(1.5f);
  BrickBase* wood = zone().GetBricksByType(BrickType::WoodBlock).front();
  auto* under = Holder<Conveyor>(wood->posX, wood->posY);
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->InSideBrick, wood);
  EXPECT_EQ(wood->transform()->parent(), under->transform());
  const CellPos riding{wood->posX, wood->posY};
  Run(1.0f);
  EXPECT_NE(CellPos({wood->posX, wood->posY}), riding);
  ExpectConsistent();
}

TEST_F(HolderSceneTest, ABranchingLayoutRunsAsOneBeltInItsWalkOrder) {
  // A T: the bar (1,2) (2,2) (3,2) with the stem (2,1) below its middle, and a lone conveyor apart.
  PlayLevel(Entry(kConveyor, 2, 1, 1) + Entry(kConveyor, 1, 2, 1) + Entry(kConveyor, 2, 2, 1) +
            Entry(kConveyor, 3, 2, 1) + Entry(kConveyor, 5, 5, 1));
  ConveyorGroup& group = *zone().conveyorGroup;
  ASSERT_EQ(group.conveyorDict.size(), 2u);
  EXPECT_TRUE(group.conveyors.empty());
  auto cellsOf = [](const std::vector<Conveyor*>& belt) {
    std::vector<CellPos> cells;
    for (const Conveyor* c : belt) cells.push_back({c->posX, c->posY});
    return cells;
  };
  // The lone one, made last, is a group of its own; the T is walked from its last conveyor, (3,2):
  // left along the bar to its end, then back at the middle down the stem.
  EXPECT_EQ(cellsOf(group.conveyorDict[1]), (std::vector<CellPos>{{5, 5}}));
  const std::vector<CellPos> order = {{3, 2}, {2, 2}, {1, 2}, {2, 1}};
  EXPECT_EQ(cellsOf(group.conveyorDict[2]), order);
  // Each arrow points at the cell its conveyor takes next: from the bar's end across to the stem.
  auto* barEnd = Holder<Conveyor>(1, 2);
  ASSERT_TRUE(barEnd->Direction().has_value());
  EXPECT_NEAR(barEnd->Direction()->x, 0.70711f, 1e-4f);
  EXPECT_NEAR(barEnd->Direction()->y, -0.70711f, 1e-4f);
  EXPECT_FALSE(Holder<Conveyor>(5, 5)->Direction().has_value());

  BrickBase* wood = MakeAt(kWood, 1, 2);
  Conveyor* lone = Holder<Conveyor>(5, 5);
  // One place along the walk order each second, round to where it started.
  for (int second = 1; second <= 4; ++second) {
    Run(1.0f);
    const CellPos expected = order[(2 + second) % 4];
    EXPECT_EQ(CellPos({wood->posX, wood->posY}), expected) << "second " << second;
    EXPECT_EQ(At(expected.x, expected.y), wood);
    EXPECT_EQ(Holder<Conveyor>(5, 5), lone);
    ExpectConsistent();
  }
  EXPECT_EQ(cellsOf(group.conveyorDict[2]), order);  // the list follows the cells
}

TEST_F(HolderSceneTest, EachGameGroupsOnlyItsOwnConveyors) {
  PlayLevel(Loop());
  ConveyorGroup& group = *zone().conveyorGroup;
  std::vector<Conveyor*> firstGame = group.conveyorDict.begin()->second;
  // A second game on another layout: two belts of two, nothing left of the first game's loop.
  PlayLevel(Entry(kConveyor, 0, 4, 1) + Entry(kConveyor, 1, 4, 1) + Entry(kConveyor, 4, 1, 1) + Entry(kConveyor, 4, 2, 1));
  ASSERT_EQ(group.conveyorDict.size(), 2u);
  for (auto& [number, belt] : group.conveyorDict) {
    ASSERT_EQ(belt.size(), 2u);
    for (Conveyor* c : belt) {
      EXPECT_FALSE(c->inPool);
      EXPECT_EQ(zone().GetBrick(c->posX, c->posY), c);
    }
  }
  BrickBase* wood = MakeAt(kWood, 0, 4);
  Run(1.0f);
  EXPECT_EQ(CellPos({wood->posX, wood->posY}), (CellPos{1, 4}));
  Run(1.0f);
  EXPECT_EQ(CellPos({wood->posX, wood->posY}), (CellPos{0, 4}));
  ExpectConsistent();
  // Back on the home screen the board is emptied: the pooled belts are no one's any more.
  zone().ResetBoard(false);
  EXPECT_TRUE(group.conveyorDict.empty());
  EXPECT_TRUE(group.conveyors.empty());
  Run(2.0f);
  for (Conveyor* c : firstGame) EXPECT_TRUE(c->inPool);
}

TEST_F(HolderSceneTest, ASameGameWithBeltsPlaysTheSameWayTwice) {
  auto play = [&] {
    GameRandom::Seed(5);
    PlayLevel(Loop() + Entry(kWood, 2, 3) + Entry(kWood, 1, 5) + Entry(kBurrow, 4, 2, 1) + Entry(kWood, 4, 3), 12);
    std::string trace;
    for (int turn = 0; turn < 3; ++turn) {
      Shoot(-20 + 15 * turn);
      for (BrickBase* b : zone().AllBricks())
        trace += std::to_string(b->posX) + "," + std::to_string(b->posY) + ":" + std::to_string(b->life) + " ";
      trace += "| ";
    }
    return trace;
  };
  const std::string once = play();
  EXPECT_EQ(once, play());
}

// ---------------------------------------------------------------- the roll arrows

TEST_F(HolderSceneTest, RollArrowsStandOverEveryColumnAboveTheGridOnlyWhenAskedFor) {
  Play(R"({"width": 11, "ballNum": 1, "bricks": [{"type": 1, "x": 3, "y": 9, "life": 5, "brickColor": "Green"}]})");
  RollArrowGenerator& arrows = *zone().rollArrowGenerator;
  EXPECT_TRUE(arrows.arrowItems.empty());  // a game starts without them
  arrows.CreateRollArrows(zone());
  ASSERT_EQ(arrows.arrowItems.size(), 11u);
  for (int x = 0; x < 11; ++x) {
    const eng::Vec3 at = arrows.arrowItems[static_cast<size_t>(x)]->transform()->position();
    EXPECT_NEAR(at.x, zone().GetBrickPos(x, zone().verCellNum).x, 1e-4f);
    EXPECT_NEAR(at.y, zone().GetBrickPos(x, zone().verCellNum).y, 1e-4f);
  }
  // A narrower board reuses seven and hides the rest, sized to its own cells.
  PlayLevel("");
  arrows.CreateRollArrows(zone());
  ASSERT_EQ(arrows.arrowItems.size(), 11u);
  for (size_t i = 0; i < 11; ++i) EXPECT_EQ(arrows.arrowItems[i]->activeSelf(), i < 7) << i;
  EXPECT_NEAR(arrows.arrowItems[0]->transform()->localScale().x, zone().CellSize(), 1e-5f);
  EXPECT_NEAR(arrows.arrowItems[6]->transform()->position().x, zone().GetBrickPos(6, zone().verCellNum).x, 1e-4f);
}

}  // namespace
