#include <cmath>
#include <string>

#include "engine/physics/Physics2D.h"
#include "game/board/BrickBase.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/CannonEvents.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/LayerMaskTool.h"
#include "tests/flow/SceneFixture.h"

namespace {

// The shipped levels in the real game scene: after every physics step every ball is inside the play
// area and no ball's centre sits inside a solid brick; every volley ends with one turn end.
class CannonSceneTest : public SceneFixture {
 protected:
  void TearDown() override {
    CannonEvents::Unlisten(AppEventType::CHARACTER_HIT_BALL, this);
    SceneFixture::TearDown();
  }
};

TEST_F(CannonSceneTest, BallsNeverLeaveTheAreaOrTunnelIntoBricks) {
  int violations = 0;
  std::string first;
  engine().AddHook(eng::Engine::Hook::AfterFixedStep, [&] {
    const eng::Vec2 lb = GameAreaUtils::gameAreaLeftBottom, size = GameAreaUtils::gameAreaSize;
    for (BallBase* b : cannon().work_Ball) {
      if (!b->Target() || b->HasRecyclingCallback()) continue;  // flying home goes straight through
      eng::Vec2 p = b->transform()->position();
      bool outside = p.x < lb.x - 1e-3f || p.x > lb.x + size.x + 1e-3f || p.y > lb.y + size.y + 1e-3f;
      bool buried = false;
      const int solid = LayerMaskTool::Input | LayerMaskTool::Mask(LayerMaskTool::ObstacleLayer);
      for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(p, solid)) {
        BrickBase* brick = c->gameObject()->GetComponentInParent<BrickBase>();
        if (brick && !brick->InjureResultDefault() && brick->State() != EState::Die && !c->isTrigger()) buried = true;
      }
      if ((outside || buried) && violations++ == 0)
        first = (outside ? "outside at " : "inside a brick at ") + std::to_string(p.x) + "," + std::to_string(p.y);
    }
  });
  // Shots go off as soon as the cannon is ready, which is only once the board has settled.
  int shots = 0, shotsWhileMoving = 0;
  CannonEvents::Listen(AppEventType::CHARACTER_HIT_BALL, this, [&](const AppEvent&) {
    ++shots;
    for (BrickBase* b : zone().AllBricks()) shotsWhileMoving += b->isMoving;
  });
  int volleys = 0;
  for (int level = 1; level <= 10; ++level) {
    LevelManager::SetSelectLevel(level);
    controller().StartNewGame(GameMode::Main, LevelType::Main);
    engine().RunFrames(1, kFrame);
    for (int shot = 0; shot < 4 && controller().GameState() != GameController::State::Stop; ++shot) {
      double aim = std::fmod(level * 37.0 + shot * 53.0, 150.0) - 75.0;
      ASSERT_TRUE(Shoot(aim)) << "level " << level << " shot " << shot;
      ++volleys;
    }
  }
  EXPECT_GT(volleys, 20);
  EXPECT_EQ(shots, volleys);
  EXPECT_EQ(shotsWhileMoving, 0);
  EXPECT_EQ(violations, 0) << first;
}

}  // namespace
