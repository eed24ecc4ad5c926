#include "game/board/BrickBase.h"
#include "game/flow/GameController.h"
#include "tests/cannon/CannonFixture.h"

using namespace cannon_test;

using eng::Vec2;

namespace {

TEST_F(CannonTest, PausedGameHoldsTheRestOfTheVolleyUntilItRunsAgain) {
  auto* gc = eng::GameObject::Create("controller")->AddComponent<GameController>();
  gc->SetEnabled(false);  // only its state is read here
  ASSERT_EQ(GameController::Instance(), gc);
  gc->state = GameController::State::Pause;
  cannon()->Hit(ScreenToward({0.2f, 1}), BrickColor::Red);
  // A second is ample for all five balls at 52 ms each, so an empty list shows that the launches
  // are held, although the Hit state has already been taken.
  engine.RunFrames(60);
  EXPECT_TRUE(cannon()->work_Ball.empty());
  EXPECT_EQ(cannon()->State(), ECharacterState::Hit);
  gc->state = GameController::State::Run;
  engine.RunFrames(5);
  ASSERT_FALSE(cannon()->work_Ball.empty());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(log->fallDown.size(), 1u);
  // The controller is reachable through GameController::Instance(), so it is removed here rather
  // than left for the next test.
  eng::Destroy(gc->gameObject());
  engine.Frame(1 / 60.f);
}

TEST_F(CannonTest, RealBricksAnswerTheProbe) {
  BrickProbe::Reset();  // no stand-ins: ask the brick itself
  auto* go = eng::GameObject::Create("brick");
  go->SetLayer(LayerMaskTool::EnemyLayer);
  go->transform()->SetPosition({0, 1, 0});
  go->AddComponent<eng::BoxCollider2D>()->SetSize({0.4f, 0.4f});
  auto* brick = go->AddComponent<BrickBase>();
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(BrickProbe::IsBrick(go));
  EXPECT_TRUE(BrickProbe::IsOrdinaryBrick(go));
  EXPECT_FALSE(BrickProbe::IsDying(go));
  EXPECT_FALSE(BrickProbe::PassesThrough(go));
  brick->TranslateState(EState::Die);
  EXPECT_TRUE(BrickProbe::IsDying(go));
  EXPECT_TRUE(BrickProbe::IsDead(go));
  brick->TranslateState(EState::Idle);
  brick->_injureResult = InjureResult{true};
  EXPECT_TRUE(BrickProbe::PassesThrough(go));
  EXPECT_FALSE(BrickProbe::IsBrick(area.leftWall));
  // The aiming line goes through a brick balls pass through.
  cannon()->DrawLine(GameCamera::WorldToScreen({0, 1}));
  // The brick spans y 0.8 to 1.2, so a first segment ending above 3 has gone through it and on
  // towards the top wall.
  EXPECT_GT(cannon()->lines[0].end.y, 3.0f);
}

}  // namespace
