#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/bricks/shaped/IronTriangleBrick.h"
#include "game/cannon/GameCamera.h"
#include "game/cannon/Ids.h"
#include "game/flow/EventListener.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/framework/table/TableSetter.h"
#include "game/meta/GuideReport.h"
#include "game/meta/guide/GuideController.h"
#include "game/meta/guide/OperateGuide.h"
#include "game/meta/prop/PropController.h"
#include "game/sim/TapGesture.h"
#include "game/ui/GameHud.h"
#include "game/ui/GamePanelBottom.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/guide/ButtonGuideDialog.h"
#include "game/ui/guide/GuideNote.h"
#include "game/ui/guide/PropGuideDialog.h"
#include "game/ui/prop/PropUIItem.h"
#include "tests/meta/PropFixture.h"

namespace {

// Seven columns of green play; a tough zombie far up keeps the game going, `extra` adds bricks.
std::string Level(int balls, const std::string& extra = "") {
  return R"({"width": 7, "ballNum": )" + std::to_string(balls) + R"(, "initBallColors": ["Green", "Green", "Green"],
    "bricks": [{"type": 1, "x": 0, "y": 7, "life": 500, "brickColor": "Green"})" +
         extra + "]}";
}
const std::string kTriangle =
    R"(, {"type": 80, "x": 3, "y": 3, "life": 1, "interfaceEntity": {"$type": "TriangleTileInfo", "triangleType": "BL"}})";
const std::string kIce = R"(, {"type": 36, "x": 5, "y": 5, "life": 3})";

class GuideSceneTest : public PropFixture {
 protected:
  void SetUp() override {
    PropFixture::SetUp();
    // The one-time hints only (their keys are the guide types' names); brick guides have lower-case keys.
    GuideReport::onOpened = [this](const std::string& key) {
      if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) opened.push_back(key);
    };
  }
  void TearDown() override {
    GuideReport::onOpened = nullptr;
    Dialog::ResetAll();
    PropFixture::TearDown();
  }

  // A new process on the same data folder: the stores are read again and the scene is built anew.
  void Relaunch() {
    Dialog::ResetAll();
    engine_.reset();
    ProgressFolder::Restart();
    engine_ = std::make_unique<eng::Engine>();
    HeadlessSetup::Install(*engine_, "");
    scene_ = GameScene::Build(*engine_);
    engine_->RunFrames(1, kFrame);
  }
  void RunSeconds(float s) { engine().RunFrames(static_cast<int>(s * 60), kFrame); }
  GuideController& guides() { return *GuideController::Instance(); }
  bool Finished(EGuideType t) { return CPlayerPrefs::GetBool(GuideController::FinishKey(t)); }
  PropGuideDialog* PropHint() { return dynamic_cast<PropGuideDialog*>(Dialog::GetShowingDialog(PropGuideDialog::kName)); }
  PropUIItem* Button(int id) {
    for (PropUIItem* item : scene_.hud->bottom->propUiItems)
      if (item->boundId == id && item->gameObject()->activeSelf()) return item;
    return nullptr;
  }
  int Shots() { return shots_; }
  void CountShots() {
    Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_HIT_BALL,
                                            EventListener(&shots_, 1, [this](AppEvent&) { ++shots_; }), 1);
  }

  std::vector<std::string> opened;
  int shots_ = 0;
};

TEST_F(GuideSceneTest, TheAimingHandShowsOnAFreshLevelOneUntilTheFirstAimAndNeverAgain) {
  Play(Level(3), 1);
  OperateGuide* hand = guides().Operate();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"Operate"});
  // It moves on its own while the player has not aimed yet.
  const float x0 = hand->hand->anchoredPosition.x;
  RunSeconds(0.8f);
  EXPECT_NE(hand->hand->anchoredPosition.x, x0);
  EXPECT_TRUE(guides().NeedGuide(EGuideType::Operate));

  ASSERT_TRUE(Shoot(10));
  EXPECT_EQ(guides().Operate(), nullptr);
  EXPECT_TRUE(Finished(EGuideType::Operate));
  EXPECT_FALSE(guides().NeedGuide(EGuideType::Operate));

  // Level 1 again, in this run and after a restart of the game: no hand.
  Play(Level(3), 1);
  EXPECT_EQ(guides().Operate(), nullptr);
  Relaunch();
  Play(Level(3), 1);
  EXPECT_EQ(guides().Operate(), nullptr);
  EXPECT_FALSE(guides().NeedGuide(EGuideType::Operate));
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(GuideSceneTest, LeavingLevelOneBeforeAimingKeepsTheAimingHintPending) {
  Play(Level(3), 1);
  ASSERT_NE(guides().Operate(), nullptr);
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::BACK_HOME);
  engine().RunFrames(2, kFrame);
  EXPECT_EQ(guides().Operate(), nullptr);
  EXPECT_FALSE(Finished(EGuideType::Operate));
  Play(Level(3), 1);
  EXPECT_NE(guides().Operate(), nullptr);
}

TEST_F(GuideSceneTest, EachPropHintOpensOnItsUnlockLevelPointingAtItsButton) {
  struct Case {
    int level;
    EGuideType type;
    int prop;
  };
  // The props table: add ball opens at 2, super aim at 3, bomb line at 4, rainbow at 6; 5 opens none.
  const Case cases[] = {{2, EGuideType::Prop_AddBall, Ids::Prop_AddBall},
                        {3, EGuideType::Prop_SuperAnim, Ids::Prop_SuperAim},
                        {4, EGuideType::Prop_BombLine, Ids::Prop_BombLine},
                        {6, EGuideType::Prop_RainbowBall, Ids::Prop_Rainbow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Play(Level(3), c.level);
    PropGuideDialog* hint = PropHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->dialogContext.T, c.type);
    EXPECT_EQ(hint->dialogContext.G, Button(c.prop)->gameObject());
    EXPECT_FALSE(hint->msg.text().empty());
    EXPECT_EQ(opened.back(), std::string(EnumName(c.type)));
    // The lit hole covers the button, the dimmed bands around it do not.
    engine().RunFrames(1, kFrame);
    const eng::Rect hole = hint->spotlight.hole();
    EXPECT_GT(hole.width, 0);
    EXPECT_NEAR(hole.center().x, hint->hand->anchoredPosition.x, 0.5f);
    hint->Dismiss();
    engine().RunFrames(1, kFrame);
  }
  Play(Level(3), 5);
  EXPECT_EQ(PropHint(), nullptr);
}

TEST_F(GuideSceneTest, UsingThePropClosesItsHintAndFinishesIt) {
  Play(Level(3), 2);
  ASSERT_NE(PropHint(), nullptr);
  // A press on another prop's button is a prop use too.
  PropUIItem* button = Button(Ids::Prop_AddBall);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->OnClick().state, EPropUseState::Finish);
  engine().RunFrames(1, kFrame);
  EXPECT_EQ(PropHint(), nullptr);
  EXPECT_TRUE(Finished(EGuideType::Prop_AddBall));
  Play(Level(3), 2);
  EXPECT_EQ(PropHint(), nullptr);
}

TEST_F(GuideSceneTest, APressOffThePropButtonClosesTheHintAndStillAims) {
  CountShots();
  Play(Level(3), 2);
  ASSERT_NE(PropHint(), nullptr);
  ASSERT_TRUE(Shoot(-20));
  EXPECT_EQ(Shots(), 1);  // the hint did not take the press
  EXPECT_EQ(PropHint(), nullptr);
  EXPECT_TRUE(Finished(EGuideType::Prop_AddBall));
}

TEST_F(GuideSceneTest, ATapClosesTheTriangleHintAndTurnsTheTriangleUnderIt) {
  Play(Level(3, kTriangle), 7);
  auto* tri = dynamic_cast<IronTriangleBrick*>(zone().GetBrick(3, 3));
  ASSERT_NE(tri, nullptr);
  // The brick asks for its hint two seconds after it is set up.
  RunSeconds(1.5f);
  EXPECT_EQ(ButtonGuideDialog::Showing(), nullptr);
  RunSeconds(0.7f);
  ButtonGuideDialog* hint = ButtonGuideDialog::Showing();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->dialogContext.T, EGuideType::IronTriangleRotate);
  EXPECT_EQ(opened, std::vector<std::string>{"IronTriangleRotate"});
  // The hand stands under the triangle.
  const eng::Vec2 under = hint->canvas->ScreenToCanvas(
      GameCamera::WorldToScreen(eng::Vec2(tri->transform()->position()) - eng::Vec2{0, ButtonGuideDialog::kHandDrop}));
  EXPECT_NEAR(hint->hand->anchoredPosition.x, under.x, 0.5f);
  EXPECT_NEAR(hint->hand->anchoredPosition.y, under.y, 0.5f);

  EXPECT_TRUE(TapGesture::Tap(engine(), cannon(), zone(), 3, 3, kFrame));
  engine().RunFrames(1, kFrame);
  EXPECT_EQ(ButtonGuideDialog::Showing(), nullptr);
  EXPECT_EQ(tri->triangleTileInfo, TriangleType::TL);
  EXPECT_TRUE(Finished(EGuideType::IronTriangleRotate));
  // The next triangle is not taught.
  Play(Level(3, kTriangle), 7);
  RunSeconds(2.5f);
  EXPECT_EQ(ButtonGuideDialog::Showing(), nullptr);
}

TEST_F(GuideSceneTest, ATriangleGoneUntouchedTakesItsHintAwayUnfinished) {
  Play(Level(30, kTriangle), 7);
  RunSeconds(2.1f);
  ASSERT_NE(ButtonGuideDialog::Showing(), nullptr);
  // The triangle goes at the first turn end; the aim's press closes the hint, which counts.
  ASSERT_TRUE(Shoot(30));
  EXPECT_EQ(ButtonGuideDialog::Showing(), nullptr);
  EXPECT_TRUE(Finished(EGuideType::IronTriangleRotate));

  // Without a press: the brick's end takes the hint away and it stays due.
  CPlayerPrefs::SetBool(GuideController::FinishKey(EGuideType::IronTriangleRotate), false);
  ASSERT_TRUE(CPlayerPrefs::Save());
  Relaunch();
  Play(Level(30, kTriangle), 7);
  RunSeconds(2.1f);
  ASSERT_NE(ButtonGuideDialog::Showing(), nullptr);
  zone().GetBrick(3, 3)->OnDie();
  engine().RunFrames(2, kFrame);
  EXPECT_EQ(ButtonGuideDialog::Showing(), nullptr);
  EXPECT_FALSE(Finished(EGuideType::IronTriangleRotate));
}

TEST_F(GuideSceneTest, TheIceHintClosesOnTheNextAimWhichStillFires) {
  CountShots();
  Play(Level(3, kIce), 7);
  RunSeconds(2.1f);
  ButtonGuideDialog* hint = ButtonGuideDialog::Showing();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->dialogContext.T, EGuideType::DoubleIce);
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(ButtonGuideDialog::Showing(), nullptr);
  EXPECT_TRUE(Finished(EGuideType::DoubleIce));
}

TEST_F(GuideSceneTest, LevelThirtyTwoTeachesTheColourSwitchAtTheCannonOnce) {
  Play(Level(3), 32);
  ButtonGuideDialog* hint = ButtonGuideDialog::Showing();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->dialogContext.T, EGuideType::ChangeBall);
  EXPECT_EQ(hint->dialogContext.Msg, GuideController::kChangeBallText);
  EXPECT_EQ(eng::Vec2(hint->dialogContext.at), cannon().Position());
  // A tap on the cannon closes it (and switches the colour as any tap there would).
  eng::Input* in = engine().Get<eng::Input>();
  in->PressAtWorld(cannon().Position());
  engine().RunFrames(1, kFrame);
  in->ReleaseAtWorld(cannon().Position());
  engine().RunFrames(1, kFrame);
  EXPECT_EQ(ButtonGuideDialog::Showing(), nullptr);
  EXPECT_TRUE(Finished(EGuideType::ChangeBall));
  Play(Level(3), 32);
  EXPECT_EQ(ButtonGuideDialog::Showing(), nullptr);
  Relaunch();
  Play(Level(3), 32);
  EXPECT_EQ(ButtonGuideDialog::Showing(), nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"ChangeBall"});
}

TEST_F(GuideSceneTest, HintsOpenOnlyInNumberedMainLevels) {
  // A level file played without a number, and the endless mode: no aiming hand, no colour switch.
  GuideController::numberedLevelHints = false;
  Play(Level(3), 1);
  EXPECT_EQ(guides().Operate(), nullptr);
  GuideController::numberedLevelHints = true;
  controller().StartNewGame(GameMode::Endless, LevelType::None);
  engine().RunFrames(1, kFrame);
  EXPECT_EQ(guides().Operate(), nullptr);
  EXPECT_TRUE(opened.empty());
}

TEST_F(GuideSceneTest, TheHelpButtonOpensHowToPlayOnceWhenTheGameHasIt) {
  Play(Level(3), 1);
  GameHud& hud = *scene_.hud;
  ASSERT_NE(hud.howToPlay, nullptr);
  EXPECT_TRUE(hud.howToPlay->gameObject()->activeSelf());  // iron opens at level 1
  const std::string name = DialogUtil::TemplateName(GameHud::kHowPlayDialog);
  ASSERT_FALSE(eng::Templates::Has(name));
  hud.OnHowPlayClick();
  EXPECT_FALSE(Dialog::HasDialogShowing());
  eng::Templates::Register(name, [](eng::GameObject*) {
    return DialogBuilder::Create<Dialog>(GameHud::kHowPlayDialog, {400, 300})->gameObject();
  });
  hud.OnHowPlayClick();
  hud.OnHowPlayClick();
  EXPECT_EQ(Dialog::ShowingDialogs().size(), 1u);
  eng::Templates::Unregister(name);
}

TEST(GuideNoteTest, ALongNoteBreaksAtTheSpaceNearestItsMiddle) {
  struct Case {
    std::string text;
    std::size_t at;
  };
  const Case cases[] = {
      {"Extra balls for this turn", std::string::npos},  // fits on one line
      {"Tap the cannon to switch the colour of the ball.", 24},
      {"Break the ice to kill the zombies.", 16},
      {std::string(40, 'x'), std::string::npos},  // nowhere to break
  };
  for (const Case& c : cases) EXPECT_EQ(GuideNote::BreakAt(c.text), c.at) << c.text;
}

}  // namespace
