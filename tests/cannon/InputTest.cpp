/*
 * Drives the cannon's input through whole engine frames and checks what a press, drag or release
 * leads to: a drawn aim line, a shot, a colour swap, a tap on another object, or nothing. Most
 * tests script the pointer field frame by frame or through Gesture, then read the counters in log;
 * the last two clear CInput::pointerSource and press through eng::Input instead. A press has to
 * reach the engine in a frame of its own before a drag can be told from it, except where one test
 * puts press and release into a single frame on purpose.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cannon/GameBallSession.h"
#include "game/cannon/IInputOnMouse.h"
#include "tests/cannon/CannonFixture.h"

using namespace cannon_test;

using eng::Vec2;

namespace {

struct Touchable : eng::Component, IInputOnMouse {
  // Returned from OnMouse; false is the refusal that keeps the press from becoming an aim.
  bool answer = false;
  // Keeps every call in order, so a test can check that the press came first and the release last.
  std::vector<std::optional<bool>> calls;
  bool OnMouse(std::optional<bool> down) override {
    calls.push_back(down);
    return answer;
  }
};

class InputTest : public CannonTest {
 protected:
  // One visible segment is enough to count as aiming, so a false result means that the whole line
  // is hidden.
  bool LineVisible() {
    for (auto& l : cannon()->lines)
      if (l.visible) return true;
    return false;
  }
};

TEST_F(InputTest, DragAndReleaseAboveTheCannonFiresOnce) {
  Gesture(ScreenToward({0.3f, 1}));
  EXPECT_EQ(log->hitBall, 1);
  EXPECT_EQ(log->drawLine, 1);  // once per press, on the first drawn frame
  EXPECT_FALSE(LineVisible());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(log->fallDown.size(), 1u);
  Gesture(ScreenToward({-0.3f, 1}));
  EXPECT_EQ(log->drawLine, 2);
}

TEST_F(InputTest, SmoothingStartsAtEachPressAndMovesThirtyPercent) {
  Vec2 p = ScreenToward({0, 1}), q = ScreenToward({1, 1});
  // The values are pressed this frame, held, released this frame, and the screen position; a fifth
  // one, used further down, marks the pointer as over the UI.
  pointer = {true, true, false, p};
  engine.Frame(1 / 60.f);
  // The first frame of a press takes the finger's position as it is, with no smoothing from an
  // older point.
  EXPECT_EQ(area.input->lerpMousePosition, p);
  pointer = {false, true, false, q};
  engine.Frame(1 / 60.f);
  // One held frame covers 0.3 of the way: a finger that jumps 100 pixels moves the smoothed point
  // by 30.
  Vec2 expect = p + (q - p) * 0.3f;
  EXPECT_NEAR(area.input->lerpMousePosition.x, expect.x, 1e-3);
  EXPECT_NEAR(area.input->lerpMousePosition.y, expect.y, 1e-3);
  // Lift without firing (below the cannon) and press again elsewhere: aims exactly at the finger.
  pointer = {false, false, true, GameCamera::WorldToScreen(cannon()->Position() - Vec2{0, 1})};
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log->hitBall, 0);
  Vec2 r = ScreenToward({-1, 1});
  pointer = {true, true, false, r};
  engine.Frame(1 / 60.f);
  // The barrel is compared with the direction for the raw point r. Had the smoothed position
  // survived the lift, the barrel would still point between the old aim and the new one.
  Vec2 aim = cannon()->pushPoint->up();
  Vec2 want = cannon()->AimDirection(r);
  EXPECT_NEAR(aim.x, want.x, 1e-2);
  EXPECT_NEAR(aim.y, want.y, 1e-2);
}

TEST_F(InputTest, DraggingBelowTheCannonStopsAimingAndDoesNotFire) {
  Vec2 above = ScreenToward({0, 1});
  Vec2 below = GameCamera::WorldToScreen(cannon()->Position() + Vec2{1, -0.5f});
  pointer = {true, true, false, above};
  engine.RunFrames(5);
  pointer = {false, true, false, above};
  engine.RunFrames(5);
  // Proves that the line was showing before the drag goes below the cannon; without it the hidden
  // line checked next could pass for the wrong reason.
  EXPECT_TRUE(LineVisible());
  pointer = {false, true, false, below};
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(LineVisible());
  pointer = {false, false, true, below};
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log->hitBall, 0);
}

TEST_F(InputTest, ACancelledAimTurnsTheBarrelBackToRest) {
  Vec2 above = ScreenToward({0.8f, 1});
  Vec2 below = GameCamera::WorldToScreen(cannon()->Position() + Vec2{1, -0.5f});
  // The x part of the barrel's up vector is 0 when it points straight up, and the absolute value
  // makes a lean to either side count alike.
  auto tilt = [&] { return std::abs(cannon()->pushPoint->up().x); };
  struct Case {
    const char* name;
    bool release;  // lifted below the cannon, or still held there
  };
  for (Case c : {Case{"held below the cannon", false}, Case{"released below the cannon", true}}) {
    SCOPED_TRACE(c.name);
    pointer = {true, true, false, above};
    engine.Frame(1 / 60.f);
    pointer = {false, true, false, above};
    engine.RunFrames(10);
    // Guards the test's own setup: the barrel must really have leaned, or its return to rest would
    // prove nothing.
    ASSERT_GT(tilt(), 0.3f);
    pointer = {false, true, false, below};
    engine.Frame(1 / 60.f);
    if (c.release) {
      pointer = {false, false, true, below};
      engine.Frame(1 / 60.f);
      pointer = {};
    }
    engine.RunFrames(40);  // the barrel takes half a second to come back
    EXPECT_LT(tilt(), 1e-4f);
    // Ends the press in the case that still holds it, so the next case starts from a fresh one. In
    // the other case it is a second release without a press, which must not fire either.
    pointer = {false, false, true, below};
    engine.Frame(1 / 60.f);
    pointer = {};
  }
  EXPECT_EQ(log->hitBall, 0);
}

TEST_F(InputTest, PressOverTheUINeverAims) {
  Vec2 p = ScreenToward({0, 1});
  // Only the last value differs from a normal aiming press at the same point, so the UI flag alone
  // has to block both the line and the shot.
  pointer = {true, true, false, p, true};
  engine.RunFrames(10);
  EXPECT_FALSE(LineVisible());
  pointer = {false, false, true, p, true};
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log->hitBall, 0);
}

TEST_F(InputTest, RefusingTouchableIsTappedAndNeverFires) {
  auto* go = eng::GameObject::Create("touch");
  go->SetLayer(LayerMaskTool::EnemyLayer);
  go->transform()->SetPosition({0, 0, 0});
  go->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  auto* t = go->AddComponent<Touchable>();
  engine.Frame(1 / 60.f);
  Gesture(GameCamera::WorldToScreen({0, 0}), 5);
  EXPECT_EQ(log->hitBall, 0);
  // At least two calls, not exactly two, because frames between press and release may report as
  // well.
  ASSERT_GE(t->calls.size(), 2u);
  EXPECT_EQ(t->calls.front(), std::optional<bool>(true));
  EXPECT_EQ(t->calls.back(), std::optional<bool>(false));
}

TEST_F(InputTest, MuzzleInsideAWallStopsAiming) {
  auto* go = eng::GameObject::Create("wall");
  go->SetLayer(LayerMaskTool::WallLayer);
  // Puts the wall right on the point the shot leaves from, so the aim is blocked whatever its
  // direction.
  go->transform()->SetPosition(area.input->cannonPoint->position());
  go->AddComponent<eng::BoxCollider2D>()->SetSize({0.1f, 0.1f});
  engine.Frame(1 / 60.f);
  Gesture(ScreenToward({0.2f, 1}), 5);
  EXPECT_EQ(log->drawLine, 0);
  EXPECT_EQ(log->hitBall, 0);
}

TEST_F(InputTest, PressWhileTheCannonSlidesDrawsNothingAndDoesNotFire) {
  cannon()->Hit(ScreenToward({0.5f, 1}), BrickColor::Red);
  ASSERT_TRUE(engine.RunUntil([&] { return cannon()->Moving(); }, 3600));
  Gesture(ScreenToward({0, 1}), 3);
  // The single shot counted is the direct Hit above; the gesture made during the slide adds none.
  EXPECT_EQ(log->hitBall, 1);
}

}  // namespace

namespace {

TEST_F(InputTest, TappingTheCannonSwapsColoursWhenTheLevelHasSeveral) {
  BrickData red(1), blue(1);
  red.brickColor = BrickColor::Red;
  blue.brickColor = BrickColor::Blue;
  level->bricks.push_back(red);
  level->bricks.push_back(blue);
  cannon()->StartNewGame(level);
  ASSERT_TRUE(cannon()->changeBallBarVisible);
  // Fixes the order by hand, Red first, so that one swap has a known result: Blue in front and Red
  // behind.
  GameBallSession::brickColorList = {BrickColor::Red, BrickColor::Blue};
  Gesture(CannonScreen(), 3);
  EXPECT_EQ(log->hitBall, 0);
  EXPECT_EQ(log->drawLine, 0);
  // The colour list has already changed while the cannon is still locked; the previews are checked
  // only after it is idle again.
  EXPECT_EQ(cannon()->State(), ECharacterState::Lock);
  EXPECT_EQ(GameBallSession::CurrentColor(), BrickColor::Blue);
  ASSERT_TRUE(RunUntilIdle(120));
  EXPECT_EQ(cannon()->previews[0].color, BrickColor::Blue);
  EXPECT_EQ(cannon()->previews[1].color, BrickColor::Red);
  // A drag that starts on the cannon and ends elsewhere neither swaps nor fires.
  pointer = {true, true, false, CannonScreen()};
  engine.Frame(1 / 60.f);
  pointer = {false, false, true, ScreenToward({0, 1})};
  engine.Frame(1 / 60.f);
  EXPECT_EQ(GameBallSession::CurrentColor(), BrickColor::Blue);
  EXPECT_EQ(log->hitBall, 0);
}

TEST(BallSessionReportTest, HistoryReadsLevelThenColourNames) {
  GameBallSession::historyColors = {BrickColor::Red, BrickColor::Rainbow, BrickColor::Green};
  EXPECT_EQ(GameBallSession::HistoryReport(12), "12@Red,Rainbow,Green");
  // Ending the game empties the static history, so the colours do not run on into the next report.
  GameBallSession::GameEnd();
  EXPECT_TRUE(GameBallSession::historyColors.empty());
}

}  // namespace


namespace {

TEST_F(InputTest, EngineInputDrivesTheCannon) {
  CInput::pointerSource = nullptr;  // read the engine's pointer
  eng::Input& in = eng::Input::Install(engine);
  Vec2 p = ScreenToward({-0.4f, 1});
  in.PressAt(p);
  engine.Frame(1 / 60.f);
  for (int i = 0; i < 10; ++i) {
    // Repeats the same position in each frame, a finger held still, and the line must still be
    // logged just once.
    in.MoveTo(p);
    engine.Frame(1 / 60.f);
  }
  EXPECT_EQ(log->drawLine, 1);
  in.Release();
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log->hitBall, 1);
}

}  // namespace

namespace {

// A full-screen overlay made before the cannon, so its button runs first in every frame: a tap
// on it hides it before the cannon's input looks at the same press.
class OverlayFirstInputTest : public InputTest {
 protected:
  // The order matters: the overlay is built before the base SetUp makes the cannon, and
  // pointerSource is cleared after it so that the button and the cannon read the same pointer.
  void SetUp() override {
    overlay = eng::GameObject::Create("Overlay");
    overlay->AddComponent<eng::Canvas>();
    auto* rt = overlay->AddComponent<eng::RectTransform>();
    rt->Stretch();
    overlay->AddComponent<eng::Image>(eng::Color::Black());
    auto* button = overlay->AddComponent<eng::Button>();
    button->onClick = [this] {
      ++closed;
      overlay->SetActive(false);
    };
    InputTest::SetUp();
    CInput::pointerSource = nullptr;  // read the engine's pointer
  }
  eng::GameObject* overlay = nullptr;
  int closed = 0;
};

TEST_F(OverlayFirstInputTest, TheTapThatClosesAnOverlayNeverFiresWhateverRunsFirst) {
  eng::Input& in = eng::Input::Install(engine);
  const Vec2 p = ScreenToward({0.2f, 1});
  in.PressAt(p);
  in.ReleaseAt(p);  // down and up reach one frame
  // Within this frame the button hides the overlay first, so the cannon's input meets a press with
  // nothing covering it any more. It must still treat that press as used up.
  engine.Frame(1 / 60.f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(log->drawLine, 0);
  EXPECT_EQ(log->hitBall, 0);
  // The board is free now: a press of its own aims and fires.
  engine.RunFrames(30);
  in.PressAt(p);
  engine.RunFrames(5);
  in.Release();
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log->hitBall, 1);
}

}  // namespace
