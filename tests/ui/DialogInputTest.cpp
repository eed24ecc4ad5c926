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

// The board's touch handling: acts on a press only when no UI element is under the pointer.
struct BoardInput : Component {
  int presses = 0, blocked = 0;
  void Update() override {
    Input* in = Engine::Current()->Get<Input>();
    if (!in->PointerDown()) return;
    if (IsPointerOverUI())
      ++blocked;
    else
      ++presses;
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
  Click(kTipsOk);
  EXPECT_FALSE(below.get());
}
