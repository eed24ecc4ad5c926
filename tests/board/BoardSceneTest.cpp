// The board inside the whole game scene: real balls, controller, score and goals.
#include "game/flow/ScoreController.h"
#include "tests/flow/SceneFixture.h"

namespace {

using BoardSceneTest = SceneFixture;

// One zombie straight above the cannon (column 3 of 7 is centred on x = 0); aside, a wood block and a
// green zombie (so green balls stay in play whatever the zombie's colour).
std::string Level(const char* zombieColour, int life) {
  return std::string(R"({"width":7,"height":8,"ballNum":1,"initBallColors":["Green"],"bricks":[)") +
         R"({"type":1,"x":3,"y":3,"life":)" + std::to_string(life) + R"(,"brickColor":")" + zombieColour + R"("},)" +
         R"({"type":20,"x":0,"y":6,"life":50},{"type":1,"x":6,"y":6,"life":50,"brickColor":"Green"}]})";
}

TEST_F(BoardSceneTest, AMatchingBallDamagesAndTheKillCountsForTheGoal) {
  Play(Level("Green", 1));
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  LevelDataPtr level = controller().levelData;
  ASSERT_TRUE(level);
  ASSERT_EQ(level->levelGoals.size(), 1u);
  EXPECT_EQ(level->levelGoals[0].targetNum, 2);
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(zone().GetBricksByType(BrickType::Normal).size(), 1u);
  EXPECT_EQ(level->levelGoals[0].targetProgress, 1);
  EXPECT_GT(ScoreController::Instance().TotalScore(), 0);
}

TEST_F(BoardSceneTest, AWrongColourBallBouncesOffWithoutDamage) {
  Play(Level("Red", 1));
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  ASSERT_TRUE(Shoot(0));
  auto zombies = zone().GetBricksByType(BrickType::Normal);
  ASSERT_EQ(zombies.size(), 2u);
  EXPECT_EQ(zombies[0]->life, 1);
  EXPECT_EQ(zombies[0]->posY, 2);  // the turn ended and the board stepped down
  EXPECT_EQ(controller().levelData->levelGoals[0].targetProgress, 0);
}

}  // namespace
