#include <cmath>

#include "game/cannon/BallSpeedAccelerator.h"
#include "tests/cannon/CannonFixture.h"

using namespace cannon_test;

using eng::Vec2;

namespace {

TEST_F(CannonTest, LongVolleySpeedsUpTwiceThenUnloopsBalls) {
  // A ball bouncing level between the side walls never comes home by itself.
  BallBase* b = cannon()->AddTempBallToWork(BallSpecies::Common);
  b->transform()->SetPosition({0, 1, 0});
  b->Hit({1, 0});
  area.accelerator->StartWork();
  engine.RunFrames(60 * 9);
  EXPECT_NEAR(b->CurrentMoveSpeed(), 10.f, 1e-4);
  engine.RunFrames(60 * 2);
  EXPECT_EQ(area.accelerator->speedUpStep, 1);
  EXPECT_NEAR(b->CurrentMoveSpeed(), 18.f, 1e-3);
  EXPECT_TRUE(area.accelerator->speedUpVisible);
  engine.RunFrames(60 * 2);
  EXPECT_FALSE(area.accelerator->speedUpVisible);  // hidden 1.5 s later
  engine.RunFrames(60 * 3);
  EXPECT_EQ(area.accelerator->speedUpStep, 2);
  EXPECT_NEAR(b->CurrentMoveSpeed(), 22.f, 1e-3);
  // The periodic check tilted the looping ball off its level path: it flies at an angle or is
  // already home.
  bool home = cannon()->work_Ball.empty();
  EXPECT_TRUE(home || std::fabs(b->CurrentDir().y) > 0.1f);
  engine.RunFrames(60 * 10);
  EXPECT_TRUE(cannon()->work_Ball.empty());
  area.accelerator->Reset();
  EXPECT_FALSE(area.accelerator->isWorking);
  EXPECT_EQ(area.accelerator->speedUpStep, 0);
  EXPECT_FALSE(area.accelerator->speedUpVisible);
  // A ball fired again starts at the base speed.
  BallBase* again = cannon()->AddTempBallToWork(BallSpecies::Common);
  again->transform()->SetPosition({0, 1, 0});
  again->Hit({0.3f, 1});
  EXPECT_NEAR(again->CurrentMoveSpeed(), 10.f, 1e-4);
}

// The check runs while balls fly: a long volley cleared away (the way home) leaves no routine, so
// the window can wait for input.
TEST_F(CannonTest, TheStuckBallCheckEndsWithTheVolleysBalls) {
  BallBase* b = cannon()->AddTempBallToWork(BallSpecies::Common);
  b->transform()->SetPosition({0, 1, 0});
  b->Hit({1, 0});
  area.accelerator->StartWork();
  engine.RunFrames(60 * 16);
  ASSERT_EQ(area.accelerator->speedUpStep, 2);
  ASSERT_TRUE(engine.NeedsFrame());
  cannon()->Clear();
  engine.RunFrames(60 * 6);
  EXPECT_TRUE(area.accelerator->isWorking) << "going home does not reset the speed-up";
  EXPECT_FALSE(engine.NeedsFrame());
}

TEST_F(CannonTest, ShortVolleyIsNeverSpedUp) {
  area.accelerator->StartWork();
  cannon()->Hit(ScreenToward({0.2f, 1}), BrickColor::Red);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(area.accelerator->speedUpStep, 0);
}

}  // namespace
