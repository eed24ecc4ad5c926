#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRaycast.h"
#include "game/ui/dialog/TipsDialog.h"
#include "tests/ui/DialogTestSupport.h"

using namespace eng;
using namespace dialogtest;

namespace {

// The board's touch handling: acts on a press only when it began on the world.
struct BoardInput : Component {
  int presses = 0, blocked = 0;
  void Update() override {
    Input* in = Engine::Current()->Get<Input>();
    if (!in->PointerDown()) return;
    if (in->PressIsWorlds())
      ++presses;
    else
      ++blocked;
  }
};

class DialogInputTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    board = GameObject::Create("Board")->AddComponent<BoardInput>();
    // A HUD button at the bottom of the 540 × 960 screen, under any dialog's backdrop.
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Canvas>();
    hudButton = DialogBuilder::AddButton(DialogBuilder::Node("Bar", hud->transform(), {0.5f, 0}, {540, 120}, {0, 60}),
                                         "Pause", DialogBuilder::Secondary, {0, 0}, {200, 80});
    hudButton->onClick = [this] { ++hudClicks; };
  }

  static constexpr Vec2 kHudButton{270, 900};
  static constexpr Vec2 kEmptyBoard{270, 200};
  static constexpr Vec2 kTipsOk{270, 480 + 78};  // the tip's OK button, under its message

  BoardInput* board = nullptr;
  Button* hudButton = nullptr;
  int hudClicks = 0;
};
}  // namespace

TEST_F(DialogInputTest, WithoutADialogTheBoardAndTheHudGetTheirPresses) {
  Click(kEmptyBoard);
  Click(kHudButton);
  EXPECT_EQ(board->presses, 1);
  EXPECT_EQ(board->blocked, 1);  // the HUD button is UI too
  EXPECT_EQ(hudClicks, 1);
}

TEST_F(DialogInputTest, AnOpenDialogTakesEveryPressAndItsButtonsWork) {
  Weak<Dialog> tip = TipsDialog::ShowDialog("Not enough coins");
  ASSERT_TRUE(tip.get());
  Settle();
  Click(kEmptyBoard);  // lands on the backdrop
  Click(kHudButton);   // under the backdrop
  EXPECT_EQ(board->presses, 0);
  EXPECT_EQ(board->blocked, 2);
  EXPECT_EQ(hudClicks, 0);
  EXPECT_TRUE(tip.get());

  Click(kTipsOk);
  EXPECT_EQ(board->presses, 0);
  EXPECT_EQ(board->blocked, 3);
  EXPECT_FALSE(tip.get());
  EXPECT_FALSE(Dialog::HasDialogShowing());

  // Taps landing a moment after the close were meant for the tip: they reach nothing.
  Click(kEmptyBoard);
  Click(kHudButton);
  EXPECT_EQ(board->presses, 0);
  EXPECT_EQ(hudClicks, 0);

  Settle();
  Click(kEmptyBoard);
  Click(kHudButton);
  EXPECT_EQ(board->presses, 1);
  EXPECT_EQ(hudClicks, 1);
}

TEST_F(DialogInputTest, TheTopDialogsButtonsAnswerNotTheOnesBelow) {
  Weak<Dialog> below = TipsDialog::ShowDialog("First");
  Weak<Dialog> above = TipsDialog::ShowDialog("Second");
  Settle();
  Click(kTipsOk);  // both OK buttons lie here; the top one takes it
  EXPECT_FALSE(above.get());
  EXPECT_TRUE(below.get());
  Click(kTipsOk);  // a double tap: its second half was meant for the tip that went away
  EXPECT_TRUE(below.get());
  Settle();
  Click(kTipsOk);
  EXPECT_FALSE(below.get());
}

// Where a press begins decides what it acts on, whatever happens to the screen while it is held.
TEST_F(DialogInputTest, APressActsOnlyOnWhatItBeganOn) {
  struct Case {
    const char* name;
    Vec2 press, release;
    bool tipClosesWhileHeld;
    int boardPresses, hudClicks;
    bool tipLeft;
  };
  const Case cases[] = {
      // Begun on the tip's OK, which closes itself under the finger: released over the HUD button.
      {"on the OK button, the tip closing meanwhile", kTipsOk, kHudButton, true, 0, 0, false},
      // Begun on the backdrop: the board beneath never learns of it, not even once the tip is gone.
      {"on the backdrop, the tip closing meanwhile", kEmptyBoard, kEmptyBoard, true, 0, 0, false},
      // Begun on OK, slid off before lifting: nothing is clicked.
      {"on the OK button, lifted beside it", kTipsOk, kEmptyBoard, false, 0, 0, true},
      // Begun beside OK and slid onto it: nothing is clicked either.
      {"beside the OK button, lifted on it", kEmptyBoard, kTipsOk, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->presses = 0;
    hudClicks = 0;
    Weak<Dialog> tip = TipsDialog::ShowDialog("Hold on");
    ASSERT_TRUE(tip.get());
    Settle();
    input.PressAt(c.press);
    engine.Frame(1 / 60.0f);
    if (c.tipClosesWhileHeld) {
      ASSERT_TRUE(engine.RunUntil([&] { return !tip.get(); }, 4 * 60));
      engine.RunFrames(30);  // held on well past the close
    }
    input.MoveTo(c.release);
    engine.Frame(1 / 60.0f);
    input.ReleaseAt(c.release);
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(board->presses, c.boardPresses);
    EXPECT_EQ(hudClicks, c.hudClicks);
    EXPECT_EQ(static_cast<bool>(tip.get()), c.tipLeft);
    Dialog::CloseAllDialogs(false);
    Settle();
  }
}

// A tap and the window it closes share one frame: the press still belongs to the window.
TEST_F(DialogInputTest, ATapThatClosesADialogInOneFrameStaysWithTheDialog) {
  Weak<Dialog> tip = TipsDialog::ShowDialog("Quick");
  // This reader runs after the OK button in the frame, when the tip has already closed.
  auto* late = GameObject::Create("LateBoard")->AddComponent<BoardInput>();
  Settle();
  input.PressAt(kTipsOk);
  input.ReleaseAt(kTipsOk);
  engine.Frame(1 / 60.0f);
  EXPECT_FALSE(tip.get());
  EXPECT_EQ(board->presses + late->presses, 0);
  EXPECT_EQ(late->blocked, 1);
  EXPECT_EQ(input.pressTarget(), Input::PressTarget::UI);
}
