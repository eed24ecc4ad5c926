// Shaped and armoured kinds in the whole game scene: real balls, input and turn loop.
#include "game/board/bricks/shaped/IronTriangleBrick.h"
#include "game/cannon/CannonEvents.h"
#include "game/sim/TapGesture.h"
#include "tests/board/BoardSceneFixture.h"

namespace {

class ArmouredSceneTest : public BoardSceneFixture {
 protected:
  void SetUp() override {
    BoardSceneFixture::SetUp();
    CannonEvents::Listen(AppEventType::CHARACTER_HIT_BALL, this, [this](const AppEvent&) { ++shots; });
    CannonEvents::Listen(AppEventType::TRIANGLE_ROTATE, this, [this](const AppEvent&) { ++rotates; });
  }
  void TearDown() override {
    CannonEvents::Unlisten(AppEventType::CHARACTER_HIT_BALL, this);
    CannonEvents::Unlisten(AppEventType::TRIANGLE_ROTATE, this);
    BoardSceneFixture::TearDown();
  }
  int shots = 0, rotates = 0;
};

// An iron triangle (right angle at the bottom left) above the cannon's column, a zombie far aside.
const char* kTriangleLevel =
    R"({"width":7,"height":8,"ballNum":3,"initBallColors":["Green"],"bricks":[)"
    R"({"type":80,"x":3,"y":3,"life":1,"interfaceEntity":{"$type":"TriangleTileInfo","triangleType":"BL"}},)"
    R"({"type":1,"x":6,"y":7,"life":50,"brickColor":"Green"}]})";

TEST_F(ArmouredSceneTest, TappingAnIronTriangleTurnsItAndFiresNothing) {
  Play(kTriangleLevel);
  ASSERT_TRUE(WaitForCannon());
  auto* tri = dynamic_cast<IronTriangleBrick*>(zone().GetBrick(3, 3));
  ASSERT_NE(tri, nullptr);
  EXPECT_TRUE(TapGesture::Tap(engine(), cannon(), zone(), 3, 3, kFrame));
  EXPECT_EQ(tri->triangleTileInfo, TriangleType::TL);
  EXPECT_EQ(rotates, 1);
  engine().RunFrames(30, kFrame);
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(cannon().State(), ECharacterState::None);
  // The open half of the cell (away from the right angle, now at the top left: the bottom right)
  // is the triangle's to touch too.
  eng::Vec2 c = zone().GetBrickPos(3, 3).xy();
  float q = zone().CellSize() * 0.35f;
  const eng::Vec2 screen = eng::Renderer::Current()->camera().WorldToScreen(c + eng::Vec2{q, -q});
  auto& input = eng::Engine::Service<eng::Input>();
  input.PressAt(screen);
  engine().Frame(kFrame);
  input.ReleaseAt(screen);
  engine().Frame(kFrame);
  EXPECT_EQ(tri->triangleTileInfo, TriangleType::TR);
  EXPECT_EQ(rotates, 2);
  EXPECT_EQ(shots, 0);
  // A tap on a cell without a touchable brick is not taken, and the simulated finger fires nothing.
  EXPECT_FALSE(TapGesture::Tap(engine(), cannon(), zone(), 0, 0, kFrame));
  engine().RunFrames(30, kFrame);
  EXPECT_EQ(shots, 0);
}

TEST_F(ArmouredSceneTest, WhileBallsFlyATapOnTheTriangleIsNotTaken) {
  Play(kTriangleLevel);
  ASSERT_TRUE(WaitForCannon());
  auto* tri = dynamic_cast<IronTriangleBrick*>(zone().GetBrick(3, 3));
  AimGesture::Fire(engine(), cannon(), -40, kFrame);
  ASSERT_EQ(shots, 1);
  ASSERT_TRUE(cannon().IsWorkingStatus());
  EXPECT_FALSE(TapGesture::Tap(engine(), cannon(), zone(), 3, 3, kFrame));
  EXPECT_EQ(tri->triangleTileInfo, TriangleType::BL);
  EXPECT_EQ(rotates, 0);
  // The volley ends; the triangle made at the start goes with that turn end.
  ASSERT_TRUE(WaitForCannon());
  EXPECT_EQ(zone().GetBricksByType(BrickType::IronTriangle).size(), 0u);
  EXPECT_EQ(shots, 1);
}

TEST_F(ArmouredSceneTest, ASpongeSwallowsTheVolleyAndEveryBallComesHome) {
  Play(R"({"width":7,"height":8,"ballNum":4,"initBallColors":["Green"],"bricks":[)"
       R"({"type":38,"x":3,"y":4,"life":1},{"type":1,"x":6,"y":7,"life":50,"brickColor":"Green"}]})");
  ASSERT_TRUE(WaitForCannon());
  BrickBase* sponge = zone().GetBrick(3, 4);
  ASSERT_NE(sponge, nullptr);
  const float spongeX = sponge->transform()->position().x;
  ASSERT_TRUE(Shoot(0));  // straight up into the sponge's underside
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  EXPECT_EQ(zone().GetBrick(3, 4), sponge);  // never damaged, never moved
  EXPECT_EQ(sponge->life, 1);
  EXPECT_TRUE(cannon().work_Ball.empty());
  EXPECT_EQ(cannon().ballCount, 4);
  // The first ball dropped 0.8 to one side of the sponge's column, and the cannon went there.
  EXPECT_NEAR(std::fabs(cannon().Position().x - spongeX), 0.8f, 1e-3);
  ASSERT_TRUE(Shoot(0));  // and the next volley plays as well
  EXPECT_TRUE(cannon().work_Ball.empty());
}

}  // namespace
