#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/cannon/CannonEvents.h"
#include "game/ui/dialog/Dialog.h"
#include "game/ui/dialog/DialogTemplates.h"
#include "game/ui/dialog/TipsDialog.h"
#include "tests/flow/SceneFixture.h"

namespace {

const char* kLevel = R"({"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green"],
  "bricks": [{"type": 1, "x": 3, "y": 8, "life": 50, "brickColor": "Green"}]})";

// A tip over the real game scene: the presses that go to the tip must never aim or fire the cannon.
class DialogOverBoardTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Dialog::ResetAll();
    DialogTemplates::RegisterAll();
    CannonEvents::Listen(AppEventType::STAR_DRAW_LINE, this, [this](const AppEvent&) { ++aims; });
    CannonEvents::Listen(AppEventType::CHARACTER_HIT_BALL, this, [this](const AppEvent&) { ++shots; });
    Play(kLevel);
    ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  }
  void TearDown() override {
    CannonEvents::Unlisten(AppEventType::STAR_DRAW_LINE, this);
    CannonEvents::Unlisten(AppEventType::CHARACTER_HIT_BALL, this);
    Dialog::ResetAll();
    SceneFixture::TearDown();
  }

  eng::Input& input() { return eng::Engine::Service<eng::Input>(); }
  void Frames(int n) { engine().RunFrames(n, kFrame); }
  bool CannonReady() { return cannon().State() == ECharacterState::None && !cannon().Moving(); }
  // A point on the board 20 degrees right of straight up, three units from the cannon.
  eng::Vec2 AimPoint() {
    const eng::Vec3 c = cannon().transform()->position();
    const float rad = 20 * 3.14159265f / 180;
    return eng::Renderer::Current()->camera().WorldToScreen({c.x + std::sin(rad) * 3, c.y + std::cos(rad) * 3});
  }
  static eng::Vec2 ScreenOf(eng::Button* b) {
    auto* rt = b->gameObject()->GetComponent<eng::RectTransform>();
    return rt->canvas()->CanvasToScreen().Apply(rt->rect().center());
  }
  // Opens a tip and waits until it has finished opening; returns its OK button.
  eng::Button* OpenTip(eng::Weak<Dialog>& tip) {
    tip = TipsDialog::ShowDialog("Careful");
    Frames(40);
    return tip.get() ? tip->gameObject()->GetComponentInChildren<eng::Button>() : nullptr;
  }
  // Press, a few frames held at the aim point, release there.
  void Drag(eng::Vec2 from, eng::Vec2 to) {
    input().PressAt(from);
    Frames(1);
    for (int i = 0; i < 20; ++i) {
      input().MoveTo(to);
      Frames(1);
    }
    input().ReleaseAt(to);
    Frames(1);
  }

  int aims = 0, shots = 0;
};

TEST_F(DialogOverBoardTest, TheTapThatClosesATipNeitherAimsNorFires) {
  struct Case {
    const char* name;
    bool oneFrame;  // press and release reach the game in the same frame
  };
  for (Case c : {Case{"press and release in one frame", true}, Case{"press and release in two frames", false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(engine().RunUntil([&] { return CannonReady(); }, 600, kFrame));
    eng::Weak<Dialog> tip;
    eng::Button* ok = OpenTip(tip);
    ASSERT_NE(ok, nullptr);
    const eng::Vec2 p = ScreenOf(ok);
    input().PressAt(p);
    if (!c.oneFrame) Frames(1);
    input().ReleaseAt(p);
    Frames(2);
    EXPECT_FALSE(tip.get());
    EXPECT_EQ(aims, 0);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(cannon().State(), ECharacterState::None);
    Frames(60);
  }
}

TEST_F(DialogOverBoardTest, APressBegunWhileATipWasUpNeverAimsOrFires) {
  struct Case {
    const char* name;
    bool onOk;  // begun on the tip's OK button, else on its backdrop over the board
  };
  for (Case c : {Case{"begun on the OK button", true}, Case{"begun on the backdrop", false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(engine().RunUntil([&] { return CannonReady(); }, 600, kFrame));
    eng::Weak<Dialog> tip;
    eng::Button* ok = OpenTip(tip);
    ASSERT_NE(ok, nullptr);
    input().PressAt(c.onOk ? ScreenOf(ok) : AimPoint());
    Frames(1);
    // The tip closes itself under the held finger; the finger then drags over the free board.
    ASSERT_TRUE(engine().RunUntil([&] { return !tip.get(); }, 4 * 60, kFrame));
    Drag(AimPoint(), AimPoint());
    EXPECT_EQ(aims, 0);
    EXPECT_EQ(shots, 0);
    Frames(60);
  }
}

TEST_F(DialogOverBoardTest, ATapAMomentAfterATipClosedIsNotAShotButALaterOneIs) {
  ASSERT_TRUE(engine().RunUntil([&] { return CannonReady(); }, 600, kFrame));
  eng::Weak<Dialog> tip;
  ASSERT_NE(OpenTip(tip), nullptr);
  ASSERT_TRUE(engine().RunUntil([&] { return !tip.get(); }, 4 * 60, kFrame));
  Frames(6);  // a tenth of a second late
  Drag(AimPoint(), AimPoint());
  EXPECT_EQ(aims, 0);
  EXPECT_EQ(shots, 0);

  Frames(30);
  Drag(AimPoint(), AimPoint());
  EXPECT_EQ(aims, 1);
  EXPECT_EQ(shots, 1);
}

}  // namespace
