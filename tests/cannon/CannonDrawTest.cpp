/*
 * Checks what the cannon scene hands to the renderer: it counts sorted draw items per layer and
 * reads the aim line's points while a press, drag and release are played through the fixture's
 * pointer.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "game/cannon/AimLine.h"
#include "game/cannon/BallBatchRenderer.h"
#include "game/cannon/CannonLayers.h"
#include "tests/cannon/CannonFixture.h"

using namespace cannon_test;

namespace {

class CannonDrawTest : public CannonTest {
 protected:
  void SetUp() override {
    // Installed first because the base SetUp builds the play area and already runs a frame.
    renderer = eng::Renderer::Install(engine, std::make_shared<eng::NullRenderer>());
    CannonTest::SetUp();
  }
  int ItemsOnLayer(int layer) {
    int n = 0;
    for (auto& it : renderer->sortedItems()) n += it.layer == layer;
    return n;
  }
  eng::Renderer* renderer = nullptr;
};

TEST_F(CannonDrawTest, AllBallsGoInOneItemAndTheLineFollowsTheAim) {
  level->ballNum = 30;
  cannon()->StartNewGame(level);
  engine.RunFrames(2);
  EXPECT_GE(ItemsOnLayer(CannonLayers::Cannon), 4);
  EXPECT_GT(ItemsOnLayer(CannonLayers::Ground), 0);
  // Aim: the dotted line has the cannon, the bounce and the reflection's end.
  pointer = {true, true, false, ScreenToward({1, 0.6f})};
  engine.Frame(1 / 60.f);
  pointer.pressed = false;
  engine.Frame(1 / 60.f);
  auto* line = area.aimLine->GetComponent<eng::LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->points.size(), 3u);
  EXPECT_TRUE(line->dotted);
  EXPECT_FLOAT_EQ(line->dotSpacing, 0.15f);
  pointer = {false, false, true, pointer.position};
  engine.Frame(1 / 60.f);
  pointer = {};
  engine.RunFrames(60);
  // One launch every 52 ms, rounded up to whole frames, puts about 15 balls out in 60 frames; all
  // of them must still share one draw item.
  ASSERT_GT(cannon()->work_Ball.size(), 10u);
  EXPECT_TRUE(line->points.empty());
  EXPECT_EQ(ItemsOnLayer(CannonLayers::Balls), 1);
}

}  // namespace
