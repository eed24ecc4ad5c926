/*
 * Flies real volleys through the physics and checks the balls' positions on the way, not just the
 * final result. The first test sweeps the aim across a dense random board and inspects each ball
 * in play after every frame; the other two cover the flattest shot, once with a ball and once with
 * the aiming line. A volley counts as over when the cannon's state returns to None, and the log's
 * fallDown entries count the turn ends.
 */
#include <cmath>

#include "tests/cannon/CannonFixture.h"

using namespace cannon_test;

using eng::Vec2;

namespace {

// Volleys at many angles into a dense board: no ball ever leaves the play area, none tunnels into a
// brick, and every volley ends with one turn end.
TEST_F(CannonTest, BallsStayInsideThePlayAreaAndEveryVolleyEnds) {
  const float cell = GameAreaUtils::cellWidth();
  std::vector<Vec2> centres;
  std::vector<FakeBrick*> bricks;
  // A fixed seed gives the same board on each run, so a failing angle can be replayed.
  GameRandom::Seed(99);
  for (int y = 2; y < 14; ++y)
    for (int x = 0; x < 11; ++x) {
      if (GameRandom::Range(0, 3) == 0) continue;
      FakeBrick* b = MakeBrick(GameAreaUtils::CellCenter(x, y), {cell, cell});
      b->continueMove = GameRandom::Range(0, 8) == 0;
      bricks.push_back(b);
      // Balls may overlap pass-through bricks, so only solid ones enter the tunnelling check.
      // Centres are stored once, which relies on the bricks staying put for all volleys.
      if (!b->continueMove) centres.push_back(b->transform()->position());
    }
  engine.Frame(1 / 60.f);
  level->ballNum = 15;
  cannon()->StartNewGame(level);
  const float r = BallSpeciesManager::Instance().BallRadius();
  const Vec2 lb = GameAreaUtils::gameAreaLeftBottom, size = GameAreaUtils::gameAreaSize;
  int volleys = 0;
  // Steps of 6.7 from -79 give 24 aims, the last near 75.1, all inside the 80 degree clamp.
  for (float deg = -79; deg <= 79; deg += 6.7f, ++volleys) {
    cannon()->Hit(ScreenToward(Vec2{0, 1}.Rotated(deg)), BrickColor::Red);
    // The cap of 3600 frames, one minute of play, turns an endless volley into a failure at the
    // state check below instead of a hang.
    for (int f = 0; f < 60 * 60 && cannon()->State() != ECharacterState::None; ++f) {
      engine.Frame(1 / 60.f);
      for (BallBase* b : cannon()->work_Ball) {
        Vec2 p = b->transform()->position();
        ASSERT_GE(p.x, lb.x + r - 1e-3f) << deg;
        ASSERT_LE(p.x, lb.x + size.x - r + 1e-3f) << deg;
        // There is no matching lower bound, because balls leave through the bottom on their way
        // home.
        ASSERT_LE(p.y, lb.y + size.y - r + 1e-3f) << deg;
        for (Vec2 c : centres) {
          Vec2 d = p - c;
          bool inside = std::fabs(d.x) < cell / 2 - 1e-3f && std::fabs(d.y) < cell / 2 - 1e-3f;
          ASSERT_FALSE(inside) << "ball inside a solid brick at " << p.x << "," << p.y << " aim " << deg;
        }
      }
    }
    ASSERT_EQ(cannon()->State(), ECharacterState::None) << deg;
    ASSERT_EQ(log->fallDown.size(), static_cast<size_t>(volleys + 1)) << deg;
  }
  int hits = 0;
  for (FakeBrick* b : bricks) hits += b->hits;
  // With 24 volleys of 15 balls this asks for more than 360 hits, above one per ball on average.
  EXPECT_GT(hits, volleys * 15);
}

}  // namespace

namespace {

TEST_F(CannonTest, FlatShotOffASideWallBelowTheLineStillReachesTheBricks) {
  const float cell = GameAreaUtils::cellWidth();
  std::vector<FakeBrick*> row;
  for (int x = 0; x < 11; ++x) row.push_back(MakeBrick(GameAreaUtils::CellCenter(x, 6), {cell, cell}));
  engine.Frame(1 / 60.f);
  level->ballNum = 1;
  cannon()->StartNewGame(level);
  Vec2 flat = Vec2{0, 1}.Rotated(-80);  // right, as flat as the aim allows
  cannon()->Hit(ScreenToward(flat), BrickColor::Red);
  BallBase* b = cannon()->work_Ball.at(0);
  ASSERT_TRUE(b->Target());
  EXPECT_LT(b->Target()->y, GameAreaUtils::gameAreaLeftBottom.y);  // meets the wall under the line
  ASSERT_TRUE(RunUntilIdle());
  int hits = 0;
  for (FakeBrick* f : row) hits += f->hits;
  // The row fills all 11 columns, so the ball cannot slip through: it strikes once from below and
  // drops home.
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(log->fallDown.size(), 1u);
}

TEST_F(CannonTest, AimingLineReflectionUnderTheLineRisesToTheBricks) {
  cannon()->DrawLine(ScreenToward(Vec2{0, 1}.Rotated(-80)));
  ASSERT_TRUE(cannon()->lines[1].visible);
  EXPECT_LT(cannon()->lines[0].end.y, GameAreaUtils::gameAreaLeftBottom.y);
  EXPECT_GT(cannon()->lines[1].end.y, cannon()->lines[1].start.y);
}

}  // namespace
