#include <cmath>
#include <set>
#include <string>

#include "game/board/BrickBase.h"
#include "game/board/bricks/mechanisms/KeyBrick.h"
#include "game/board/bricks/mechanisms/LockBrick.h"
#include "game/board/bricks/mechanisms/MovingBlock.h"
#include "game/board/bricks/mechanisms/Portal.h"
#include "game/board/bricks/mechanisms/QuestionMarkBrick.h"
#include "game/board/bricks/mechanisms/RotatingCannon.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/BallSpeciesManager.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GameBallSession.h"
#include "tests/board/BoardSceneFixture.h"

namespace {

constexpr float kDegrees = 57.29578f;

// Seven columns, green balls; `extra` holds the bricks under test. A far green zombie keeps the level
// going unless `keeper` is false.
std::string Level(int balls, const std::string& extra, bool keeper = true) {
  return KeptLevel(extra, balls, "Green", keeper ? 0 : -1);
}

class MechanismSceneTest : public BoardSceneFixture {
 protected:
  template <class T>
  T* Kind(int x, int y) { return dynamic_cast<T*>(At(x, y)); }
  // Degrees from straight up from the cannon to the centre of a cell.
  double AimAt(int x, int y) {
    eng::Vec2 d = eng::Vec2(zone().GetBrickPos(x, y)) - cannon().Position();
    return std::atan2(d.x, d.y) * kDegrees;
  }
  void RunSeconds(float s) { engine().RunFrames(static_cast<int>(s * 60), kFrame); }
  int CountOfType(BrickType t) { return static_cast<int>(zone().GetBricksByType(t).size()); }
};

// ---------------------------------------------------------------- portals

TEST_F(MechanismSceneTest, APortalPairSendsBallsOnFromItsExitAndGoesAtTheTurnEnd) {
  // Straight up column 3: the entry (made first) sends each ball on up column 5 from the exit, into
  // the zombie there; coming back down, the balls pass through the exit. Column 3's zombie is never
  // touched.
  Play(Level(3, R"(, {"type": 23, "x": 3, "y": 2, "life": 1}, {"type": 23, "x": 5, "y": 2, "life": 1},
                    {"type": 1, "x": 3, "y": 6, "life": 50, "brickColor": "Green"},
                    {"type": 1, "x": 5, "y": 6, "life": 50, "brickColor": "Green"})"));
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  auto* entry = Kind<Portal>(3, 2);
  auto* exit = Kind<Portal>(5, 2);
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(entry->portalType, PortalType::In);
  EXPECT_EQ(exit->portalType, PortalType::Out);
  EXPECT_EQ(entry->nextPortal, exit);
  EXPECT_EQ(exit->nextPortal, entry);

  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(At(3, 5)->life, 50);
  // One hit per ball: a ball bouncing off the exit on its way down would have gone back up.
  EXPECT_EQ(At(5, 5)->life, 47);
  EXPECT_EQ(At(3, 2), nullptr);
  EXPECT_EQ(At(5, 2), nullptr);
  EXPECT_EQ(CountOfType(BrickType::Portal), 0);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
}

TEST_F(MechanismSceneTest, ALonePortalBouncesBallsAndStays) {
  Play(Level(3, R"(, {"type": 23, "x": 3, "y": 2, "life": 1},
                    {"type": 1, "x": 3, "y": 6, "life": 50, "brickColor": "Green"})"));
  auto* lone = Kind<Portal>(3, 2);
  ASSERT_NE(lone, nullptr);
  for (int turn = 0; turn < 2; ++turn) ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(At(3, 2), lone);  // never moves, never goes
  EXPECT_FALSE(lone->isUsed);
  EXPECT_EQ(lone->nextPortal, nullptr);
  EXPECT_EQ(At(3, 4)->life, 50);  // the balls never got past it
}

TEST_F(MechanismSceneTest, FourPortalsMakeTwoPairsInTheOrderTheyAreMade) {
  Play(Level(1, R"(, {"type": 23, "x": 1, "y": 3, "life": 1}, {"type": 23, "x": 5, "y": 3, "life": 1},
                    {"type": 23, "x": 1, "y": 5, "life": 1}, {"type": 23, "x": 5, "y": 5, "life": 1})"));
  auto *a = Kind<Portal>(1, 3), *b = Kind<Portal>(5, 3), *c = Kind<Portal>(1, 5), *d = Kind<Portal>(5, 5);
  ASSERT_TRUE(a && b && c && d);
  EXPECT_EQ(a->nextPortal, b);
  EXPECT_EQ(b->nextPortal, a);
  EXPECT_EQ(c->nextPortal, d);
  EXPECT_EQ(d->nextPortal, c);
  EXPECT_EQ(a->portalType, PortalType::In);
  EXPECT_EQ(c->portalType, PortalType::In);
  EXPECT_EQ(b->portalType, PortalType::Out);
  EXPECT_EQ(d->portalType, PortalType::Out);
}

// ---------------------------------------------------------------- what never holds back the clear

struct ClearCase {
  const char* name;
  std::string extra;
};

class MechanismClearTest : public MechanismSceneTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(MechanismClearTest, IsNoBarToWinningOnceTheLastBrickDies) {
  // The only brick to break sits right above the cannon; the mechanism stands out of the way.
  Play(Level(1, R"(, {"type": 1, "x": 3, "y": 1, "life": 1, "brickColor": "Green"})" + GetParam().extra, false));
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(controller().GameState(), GameController::State::Stop) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Mechanisms, MechanismClearTest,
    ::testing::Values(
        ClearCase{"lone portal", R"(, {"type": 23, "x": 6, "y": 4, "life": 1})"},
        ClearCase{"portal pair", R"(, {"type": 23, "x": 6, "y": 4, "life": 1}, {"type": 23, "x": 0, "y": 4, "life": 1})"},
        ClearCase{"gear", R"(, {"type": 43, "x": 6, "y": 4, "life": 1})"},
        ClearCase{"rotating cannon", R"(, {"type": 24, "x": 6, "y": 4, "life": 1})"},
        ClearCase{"lock that no key can open",
                  R"(, {"type": 46, "x": 6, "y": 4, "life": 1, "brickColor": "Red",
                        "subBrick": {"type": 1, "life": 3, "brickColor": "Red"}})"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// ---------------------------------------------------------------- rotating cannon

TEST_F(MechanismSceneTest, ARotatingCannonSendsEveryBallAlongItsBarrelAndGoesAtTheTurnEnd) {
  Play(Level(2, R"(, {"type": 24, "x": 3, "y": 2, "life": 1})"));
  auto* gun = Kind<RotatingCannon>(3, 2);
  ASSERT_NE(gun, nullptr);
  WaitForCannon();
  AimGesture::Fire(engine(), cannon(), 0, kFrame);
  // A ball leaves the barrel's mouth along the barrel, which has turned since the volley began.
  std::set<const BallBase*> sent;
  for (int f = 0; f < 60 * 10 && cannon().IsWorkingStatus(); ++f) {
    engine().Frame(kFrame);
    if (gun->state == EState::Die) break;
    const eng::Vec2 aim = gun->Aim();
    const eng::Vec2 mouth = gun->port->position();
    for (BallBase* b : cannon().work_Ball) {
      const eng::Vec2 dir = b->CurrentDir();
      const bool leaving = (eng::Vec2(b->transform()->position()) - mouth).Length() < 0.3f;
      if (leaving && eng::Vec2::Dot(dir, aim) > std::cos(3 / kDegrees) && dir.y < 0.999f) sent.insert(b);
    }
  }
  EXPECT_EQ(sent.size(), 2u);
  WaitForCannon(60 * 60);
  EXPECT_EQ(CountOfType(BrickType::RotatingCannon), 0);
}

// ---------------------------------------------------------------- gear

TEST_F(MechanismSceneTest, BallsTouchingAGearLandThereAndTheFirstBringsTheCannon) {
  Play(Level(3, R"(, {"type": 43, "x": 5, "y": 3, "life": 1})"));
  const float gearX = zone().GetBrickPos(5, 3).x;
  int firstDowns = 0;
  Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALL_FIRST_DOWN,
                                          EventListener(this, 3, [&firstDowns](AppEvent&) { ++firstDowns; }), 0);
  // The balls would otherwise bounce off the gear and come down far to its left.
  const double aim = AimAt(5, 3);
  WaitForCannon();
  AimGesture::Fire(engine(), cannon(), aim, kFrame);
  // Each ball is home within a fraction of a second of reaching the gear: the volley is over within
  // the flight up and the three shots.
  engine().RunUntil([&] { return !cannon().IsWorkingStatus(); }, 60 * 2, kFrame);
  Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALL_FIRST_DOWN, EventListener(this, 3, [](AppEvent&) {}));
  ASSERT_TRUE(cannon().RecyclingPoint.has_value());
  EXPECT_EQ(firstDowns, 1);
  EXPECT_NEAR(cannon().RecyclingPoint->x, gearX, zone().CellSize());
  EXPECT_GT(cannon().RecyclingPoint->y, zone().GetBrickPos(5, 2).y);  // landed up at the gear
  WaitForCannon(60 * 10);
  EXPECT_NEAR(cannon().Position().x, std::min(gearX, GameAreaUtils::kCannonSlideLimit), zone().CellSize());
  EXPECT_EQ(cannon().ballCount, 3);
  EXPECT_NE(At(5, 3), nullptr);  // a gear stays
}

// ---------------------------------------------------------------- moving block

struct Sweep {
  int minX = 99, maxX = -99, turns = 0;
  float minGap = 1e9f;  // closest the block's centre came to a brick's
};

class MovingBlockSceneTest : public MechanismSceneTest {
 protected:
  Sweep Watch(MovingBlock* block, float seconds, const std::vector<int>& brickColumns, int row) {
    Sweep s;
    int dir = block->direction;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      engine().Frame(kFrame);
      s.minX = std::min(s.minX, block->posX);
      s.maxX = std::max(s.maxX, block->posX);
      if (block->direction != dir) ++s.turns;
      dir = block->direction;
      EXPECT_EQ(At(block->posX, row), block);
      for (int c : brickColumns)
        s.minGap = std::min(s.minGap, std::fabs(block->transform()->position().x - zone().GetBrickPos(c, row).x));
    }
    return s;
  }
};

TEST_F(MovingBlockSceneTest, ABlockBetweenTwoBricksTurnsBackAtEach) {
  Play(Level(1, R"(, {"type": 3, "x": 1, "y": 5, "life": 1}, {"type": 48, "x": 3, "y": 5, "life": 9, "brickColor": "Green"},
                    {"type": 3, "x": 5, "y": 5, "life": 1})"));
  auto* block = Kind<MovingBlock>(3, 5);
  ASSERT_NE(block, nullptr);
  Sweep s = Watch(block, 14, {1, 5}, 5);
  EXPECT_EQ(s.minX, 2);
  EXPECT_EQ(s.maxX, 4);
  EXPECT_GE(s.turns, 2);
  // It never entered a brick's cell.
  EXPECT_GE(s.minGap, zone().CellSize() * 0.99f);
}

TEST_F(MovingBlockSceneTest, ABlockShutInOnBothSidesWaitsWithoutTurningToAndFro) {
  Play(Level(1, R"(, {"type": 3, "x": 2, "y": 5, "life": 1}, {"type": 48, "x": 3, "y": 5, "life": 9, "brickColor": "Green"},
                    {"type": 3, "x": 4, "y": 5, "life": 1})"));
  auto* block = Kind<MovingBlock>(3, 5);
  ASSERT_NE(block, nullptr);
  const float x = block->transform()->position().x;
  Sweep s = Watch(block, 3, {2, 4}, 5);
  EXPECT_EQ(s.minX, 3);
  EXPECT_EQ(s.maxX, 3);
  EXPECT_EQ(s.turns, 0);
  EXPECT_EQ(block->transform()->position().x, x);
}

TEST_F(MovingBlockSceneTest, ABlockOnAnEmptyRowCrossesTheBoardAndTurnsAtTheEdges) {
  Play(Level(1, R"(, {"type": 48, "x": 3, "y": 5, "life": 9, "brickColor": "Green"})"));
  auto* block = Kind<MovingBlock>(3, 5);
  ASSERT_NE(block, nullptr);
  const float left = zone().GetBrickPos(0, 5).x, right = zone().GetBrickPos(6, 5).x;
  float minX = 1e9f, maxX = -1e9f;
  int minCol = 99, maxCol = -99, turns = 0, dir = block->direction;
  for (int f = 0; f < 60 * 20; ++f) {
    engine().Frame(kFrame);
    const float x = block->transform()->position().x;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minCol = std::min(minCol, block->posX);
    maxCol = std::max(maxCol, block->posX);
    if (block->direction != dir) ++turns;
    dir = block->direction;
  }
  EXPECT_EQ(minCol, 0);
  EXPECT_EQ(maxCol, 6);
  EXPECT_GE(turns, 2);
  // It turns at the edge cells' centres: never past the board's walls.
  const float step = 0.5f * zone().CellSize() / 60 * 1.01f;
  EXPECT_GE(minX, left - step);
  EXPECT_LE(maxX, right + step);
}

TEST_F(MovingBlockSceneTest, ABlockStepsDownWhereItIsWithoutSnappingToACell) {
  Play(Level(1, R"(, {"type": 48, "x": 3, "y": 5, "life": 9, "brickColor": "Green"})"));
  auto* block = Kind<MovingBlock>(3, 5);
  ASSERT_NE(block, nullptr);
  // Between two cell centres.
  engine().RunUntil([&] {
    return std::fabs(block->transform()->position().x - zone().GetBrickPos(block->posX, 5).x) > 0.3f * zone().CellSize();
  }, 60 * 5, kFrame);
  const float x = block->transform()->position().x;
  const int col = block->posX;
  zone().DoMoveBricks();
  ASSERT_TRUE(block->isMoving);
  ASSERT_TRUE(engine().RunUntil([&] { return !block->isMoving; }, 60, kFrame));
  EXPECT_EQ(block->posY, 4);
  EXPECT_EQ(block->posX, col);
  // Held still while stepping: at most the one frame that ends the step has slid it on.
  EXPECT_NEAR(block->transform()->position().x, x, 0.5f * zone().CellSize() / 60 * 1.01f);
  EXPECT_FLOAT_EQ(block->transform()->position().y, zone().GetBrickPos(col, 4).y);
  // And slides on from there.
  RunSeconds(0.5f);
  EXPECT_NE(block->transform()->position().x, x);
}

// ---------------------------------------------------------------- keys and locks

TEST_F(MechanismSceneTest, AKeyWithNoLockJustGoes) {
  Play(Level(1, R"(, {"type": 45, "x": 3, "y": 2, "life": 1, "brickColor": "Green"},
                    {"type": 46, "x": 5, "y": 6, "life": 1, "brickColor": "Red",
                     "subBrick": {"type": 1, "life": 3, "brickColor": "Red"}})"));
  BrickBase* key = At(3, 2);
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(Shoot(0));
  RunSeconds(2);
  EXPECT_TRUE(key->inPool);
  EXPECT_EQ(CountOfType(BrickType::Key), 0);
  EXPECT_EQ(CountOfType(BrickType::Lock), 1);  // a lock of another colour stays shut
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
}

TEST_F(MechanismSceneTest, AKeyOpensTheLockOfItsColourAndTheHeldBrickTakesTheCell) {
  Play(Level(1, R"(, {"type": 45, "x": 3, "y": 2, "life": 1, "brickColor": "Green"},
                    {"type": 46, "x": 5, "y": 6, "life": 1, "brickColor": "Green",
                     "subBrick": {"type": 20, "life": 7}})"));
  auto* lock = Kind<LockBrick>(5, 6);
  ASSERT_NE(lock, nullptr);
  ASSERT_NE(lock->deriveBrick, nullptr);
  EXPECT_FALSE(lock->LifeTextVisible());
  ASSERT_TRUE(Shoot(0));
  RunSeconds(2);
  EXPECT_EQ(CountOfType(BrickType::Lock), 0);
  // The lock stepped down with the turn end while the key was on its way.
  BrickBase* freed = At(5, 5);
  ASSERT_NE(freed, nullptr);
  EXPECT_EQ(freed->Type, BrickType::WoodBlock);
  EXPECT_EQ(freed->life, 7);
  EXPECT_TRUE(freed->LifeTextVisible());
  ASSERT_NE(freed->enableCollider, nullptr);
  EXPECT_TRUE(freed->enableCollider->enabled());  // balls hit it again
  EXPECT_NEAR(freed->transform()->localScale().x, zone().CellSize(), 1e-5f);
}

TEST_F(MechanismSceneTest, ACagedMovingBlockWaitsInItsLockAndSlidesOnceLetOut) {
  Play(Level(1, R"(, {"type": 45, "x": 3, "y": 2, "life": 1, "brickColor": "Green"},
                    {"type": 46, "x": 5, "y": 6, "life": 1, "brickColor": "Green",
                     "subBrick": {"type": 48, "life": 9, "brickColor": "Green"}})"));
  auto* lock = Kind<LockBrick>(5, 6);
  ASSERT_TRUE(lock && lock->deriveBrick);
  BrickBase* caged = lock->deriveBrick;
  const eng::Vec3 inCage = caged->transform()->localPosition();
  RunSeconds(3);
  EXPECT_EQ(caged->transform()->localPosition().x, inCage.x);
  EXPECT_EQ(CountOfType(BrickType::MovingBlock), 0);  // not on the board yet
  ASSERT_TRUE(Shoot(0));
  RunSeconds(1.5f);
  ASSERT_EQ(CountOfType(BrickType::MovingBlock), 1);
  const float out = caged->transform()->position().x;
  RunSeconds(1);
  EXPECT_NE(caged->transform()->position().x, out);
}

TEST_F(MechanismSceneTest, TwoKeysOfOneColourDyingInOneFlightOpenOneLockOnce) {
  // Two balls up column 3: the first breaks the lower key, the second flies through its cell and
  // breaks the upper one.
  Play(Level(2, R"(, {"type": 45, "x": 3, "y": 2, "life": 1, "brickColor": "Green"},
                    {"type": 45, "x": 3, "y": 3, "life": 1, "brickColor": "Green"},
                    {"type": 46, "x": 5, "y": 6, "life": 1, "brickColor": "Green",
                     "subBrick": {"type": 20, "life": 7}})"));
  BrickBase* lower = At(3, 2);
  BrickBase* upper = At(3, 3);
  ASSERT_TRUE(lower && upper);
  ASSERT_TRUE(Shoot(0));
  RunSeconds(2);
  EXPECT_TRUE(lower->inPool);
  EXPECT_TRUE(upper->inPool);
  EXPECT_EQ(CountOfType(BrickType::Key), 0);
  EXPECT_EQ(CountOfType(BrickType::Lock), 0);
  EXPECT_EQ(CountOfType(BrickType::WoodBlock), 1);  // let out once
}

TEST_F(MechanismSceneTest, TwoKeysOfOneColourOpenTwoLocksOfIt) {
  Play(Level(2, R"(, {"type": 45, "x": 3, "y": 2, "life": 1, "brickColor": "Green"},
                    {"type": 45, "x": 3, "y": 3, "life": 1, "brickColor": "Green"},
                    {"type": 46, "x": 5, "y": 6, "life": 1, "brickColor": "Green", "subBrick": {"type": 20, "life": 7}},
                    {"type": 46, "x": 1, "y": 6, "life": 1, "brickColor": "Green", "subBrick": {"type": 20, "life": 7}})"));
  ASSERT_TRUE(Shoot(0));
  RunSeconds(2);
  EXPECT_EQ(CountOfType(BrickType::Lock), 0);
  EXPECT_EQ(CountOfType(BrickType::WoodBlock), 2);
}

TEST_F(MechanismSceneTest, ALockWhoseBrickIsTheLastOneKeepsTheGameGoingUntilThatBrickDies) {
  // Nothing but the key and the lock: the key's death must not win while the lock's brick is still
  // to come out, nor its release.
  Play(Level(3, R"(, {"type": 45, "x": 3, "y": 2, "life": 1, "brickColor": "Green"},
                    {"type": 46, "x": 5, "y": 6, "life": 1, "brickColor": "Green",
                     "subBrick": {"type": 1, "life": 1, "brickColor": "Green"}})", false));
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  ASSERT_TRUE(Shoot(0));
  RunSeconds(2);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  ASSERT_EQ(CountOfType(BrickType::Normal), 1);
  BrickBase* freed = zone().GetBricksByType(BrickType::Normal).front();
  ASSERT_TRUE(Shoot(AimAt(freed->posX, freed->posY)));
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  EXPECT_EQ(CountOfType(BrickType::Normal), 0);
}

TEST_F(MechanismSceneTest, ALockThatLetsOutOnlyAGearWinsTheLevelOnceItIsOpen) {
  // The board is clear once the gear stands in the lock's cell: the check must come after the release.
  Play(Level(1, R"(, {"type": 45, "x": 3, "y": 2, "life": 1, "brickColor": "Green"},
                    {"type": 46, "x": 5, "y": 6, "life": 1, "brickColor": "Green", "subBrick": {"type": 43, "life": 1}})",
             false));
  ASSERT_TRUE(Shoot(0));
  RunSeconds(2);
  EXPECT_EQ(CountOfType(BrickType::Gear), 1);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
}

TEST_F(MechanismSceneTest, ALockHoldingAColourlessBrickGivesItAColourOfTheBoard) {
  Play(Level(1, R"(, {"type": 46, "x": 5, "y": 6, "life": 1, "brickColor": "Blue",
                     "subBrick": {"type": 1, "life": 3}})"));
  auto* lock = Kind<LockBrick>(5, 6);
  ASSERT_TRUE(lock && lock->deriveBrick);
  // The board's only coloured bricks are the green zombie and the blue lock.
  BrickColor c = lock->deriveBrick->Color();
  EXPECT_TRUE(c == BrickColor::Green || c == BrickColor::Blue) << static_cast<int>(c);
}

// ---------------------------------------------------------------- question mark

TEST_F(MechanismSceneTest, AQuestionMarkKilledByABallGivesItsPrizeForTheNextTurn) {
  Play(Level(1, R"(, {"type": 47, "x": 3, "y": 2, "life": 1})"));
  ASSERT_NE(At(3, 2), nullptr);
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(CountOfType(BrickType::QuestionMark), 0);
  // Seed 1 draws the likeliest prize: the next turn's balls deal double damage.
  EXPECT_EQ(BallSpeciesManager::Instance().currentBallSpecies, BallSpecies::DamageDeeper);
}

struct PrizeCase {
  QuestionMarkType prize;
  BallSpecies species;  // queued; Common for none
};

class QuestionMarkPrizeTest : public MechanismSceneTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(QuestionMarkPrizeTest, ReachesTheCannon) {
  Play(Level(3, R"(, {"type": 47, "x": 3, "y": 5, "life": 1})"));
  auto* mark = Kind<QuestionMarkBrick>(3, 5);
  ASSERT_NE(mark, nullptr);
  WaitForCannon();
  const size_t queued = BallSpeciesManager::Instance().RegisterBalls().size();
  mark->HandleCollider();  // as in its death: its own balls fly out of it
  mark->Give(GetParam().prize);
  const auto& queue = BallSpeciesManager::Instance().RegisterBalls();
  switch (GetParam().prize) {
    case QuestionMarkType::RainbowBall:
      ASSERT_GE(GameBallSession::brickColorList.size(), 2u);
      EXPECT_EQ(GameBallSession::brickColorList[1], BrickColor::Rainbow);
      EXPECT_EQ(queue.size(), queued);
      break;
    case QuestionMarkType::AddBalls:
      EXPECT_EQ(cannon().work_Ball.size(), 10u);
      engine().RunUntil([&] { return cannon().work_Ball.empty(); }, 60 * 60, kFrame);
      EXPECT_TRUE(cannon().work_Ball.empty());
      EXPECT_EQ(cannon().ballCount, 3);  // only lent
      EXPECT_EQ(queue.size(), queued);
      break;
    default:
      ASSERT_EQ(queue.size(), queued + 1);
      EXPECT_EQ(queue.back(), GetParam().species);
  }
}

INSTANTIATE_TEST_SUITE_P(Prizes, QuestionMarkPrizeTest,
                         ::testing::Values(PrizeCase{QuestionMarkType::RainbowBall, BallSpecies::Common},
                                           PrizeCase{QuestionMarkType::AddBalls, BallSpecies::Common},
                                           PrizeCase{QuestionMarkType::SleepBall, BallSpecies::Sleep},
                                           PrizeCase{QuestionMarkType::LightningBall, BallSpecies::Lightning},
                                           PrizeCase{QuestionMarkType::DamageDeeperBall, BallSpecies::DamageDeeper}));

TEST_F(MechanismSceneTest, QuestionMarksGiveDoubleDamageAbout1111TimesIn1115AndEveryOtherPrizeSometimes) {
  // Thousands of question marks die on the board one after another (seeded, so the same counts every
  // run); what reaches the cannon is counted.
  Play(Level(1, ""));
  WaitForCannon();
  auto& queue = BallSpeciesManager::Instance().RegisterBalls();
  int rainbow = 0, volleys = 0, sleep = 0, lightning = 0, heavy = 0;
  const int deaths = 11150;
  for (int i = 0; i < deaths; ++i) {
    BrickBase* mark = zone().CreateSingleBrick(BrickData(static_cast<int>(BrickType::QuestionMark), 3, 3, 1), 3, 3);
    ASSERT_NE(mark, nullptr);
    const size_t queued = queue.size(), flying = cannon().work_Ball.size();
    mark->OnDie();
    if (queue.size() > queued) {
      BallSpecies s = queue.back();
      (s == BallSpecies::Sleep ? sleep : s == BallSpecies::Lightning ? lightning : heavy) += 1;
    } else if (GameBallSession::brickColorList[1] == BrickColor::Rainbow) {
      ++rainbow;
      GameBallSession::brickColorList[1] = BrickColor::Green;
    } else if (cannon().work_Ball.size() == flying + QuestionMarkBrick::kAddBallCount) {
      ++volleys;
    }
    if (i % 50 == 49) RunSeconds(0.25f);  // the dead go back to the pool
  }
  EXPECT_EQ(rainbow + volleys + sleep + lightning + heavy, deaths) << rainbow << " " << volleys << " " << sleep << " " << lightning;
  // 11 110 expected, with a spread of about 6.
  EXPECT_NEAR(heavy, 11110, 30) << rainbow << " " << volleys << " " << sleep << " " << lightning;
  for (int n : {rainbow, volleys, sleep, lightning}) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 25);
  }
}

}  // namespace
