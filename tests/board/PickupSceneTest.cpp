#include <string>

#include "game/board/BrickBase.h"
#include "game/cannon/BallBase.h"
#include "tests/board/BoardSceneFixture.h"

namespace {

// Seven columns, green balls fired straight up the middle column (3); a far green zombie keeps the
// level going, and `extra` puts the bricks under test in the way.
std::string Level(int balls, const std::string& extra) { return KeptLevel(extra, balls, "Green", 0); }

using PickupSceneTest = BoardSceneFixture;

TEST_F(PickupSceneTest, BallsThroughALaserDamageItsRowAndTheLaserGoesAtTheTurnEnd) {
  Play(Level(4, R"(, {"type": 6, "x": 3, "y": 2, "life": 1},
                    {"type": 20, "x": 0, "y": 2, "life": 50, "brickColor": "Red"},
                    {"type": 20, "x": 6, "y": 2, "life": 50})"));
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  ASSERT_NE(At(3, 2), nullptr);
  ASSERT_TRUE(Shoot(0));
  // Each of the four balls passed the laser on its way up and again on its way down.
  ASSERT_NE(At(0, 1), nullptr);
  EXPECT_EQ(At(0, 1)->life, 42);
  EXPECT_EQ(At(6, 1)->life, 42);
  EXPECT_EQ(At(3, 1), nullptr);  // the laser went before the step down
}

TEST_F(PickupSceneTest, AnAddBallPickupGivesItsBallsFromTheNextShot) {
  Play(Level(3, R"(, {"type": 4, "x": 3, "y": 3, "life": 3})"));
  EXPECT_EQ(cannon().ballCount, 3);
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(cannon().ballCount, 6);
  EXPECT_EQ(At(3, 2), nullptr);
}

TEST_F(PickupSceneTest, ABulletBagsBallsFlyAndComeHomeBeforeTheCannonIsReady) {
  int ends = 0;
  Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                          EventListener(this, 1, [&ends](AppEvent&) { ++ends; }), -101);
  Play(Level(2, R"(, {"type": 35, "x": 3, "y": 2, "life": 1})"));
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(cannon().work_Ball.empty());
  EXPECT_EQ(cannon().ballCount, 2);  // the bag's balls were only lent
  EXPECT_EQ(cannon().State(), ECharacterState::None);
  Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                             EventListener(this, 1, [](AppEvent&) {}));
}

TEST_F(PickupSceneTest, BallsOfABagThatDiesAsTheVolleyEndsStillLetTheCannonBeReady) {
  // The one ball breaks the bag just above the cannon and is home before the bag bursts: the bag's
  // balls fly after the turn end.
  Play(Level(1, R"(, {"type": 35, "x": 3, "y": 0, "life": 1})"));
  int ballsAfterTurn = -1;
  Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, 2, [&](AppEvent&) {
    ballsAfterTurn = static_cast<int>(cannon().work_Ball.size());
  }), -101);
  // A seed whose ten directions all climb or fall steeply enough to be home within seconds.
  GameRandom::Seed(2);
  ASSERT_TRUE(Shoot(0, 60 * 20));
  Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, 2, [](AppEvent&) {}));
  EXPECT_EQ(ballsAfterTurn, 0);
  EXPECT_TRUE(cannon().work_Ball.empty());
  EXPECT_EQ(cannon().State(), ECharacterState::None);
}

TEST_F(PickupSceneTest, ADyeTurnsTheBallsSoTheyDamageItsColour) {
  Play(Level(3, R"(, {"type": 42, "x": 3, "y": 1, "life": 1, "brickColor": "Blue"},
                    {"type": 20, "x": 3, "y": 5, "life": 50, "brickColor": "Blue"})"));
  ASSERT_TRUE(Shoot(0));
  ASSERT_NE(At(3, 4), nullptr);
  EXPECT_LT(At(3, 4)->life, 50);  // green balls alone would not touch it
  EXPECT_EQ(At(3, 0), nullptr);   // the used dye went at the turn end
}

TEST_F(PickupSceneTest, AScatterStarGoesAfterTheTurnInWhichBallsTouchedIt) {
  Play(Level(3, R"(, {"type": 10, "x": 3, "y": 2, "life": 1})"));
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(At(3, 1), nullptr);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
}

}  // namespace
