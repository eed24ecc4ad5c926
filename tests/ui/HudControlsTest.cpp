#include "tests/ui/HudFixture.h"

#include "game/board/level/LevelData.h"
#include "game/flow/ChallengeManager.h"
#include "game/flow/EndlessMode.h"
#include "game/flow/GameDirector.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/GameModeDispatcher.h"
#include "engine/ui/Text.h"
#include "game/flow/MainController.h"
#include "game/flow/ScoreController.h"
#include "game/framework/storage/KVStorage.h"
#include "game/ui/DangerWarning.h"
#include "game/ui/GamePanelBottom.h"
#include "game/ui/HomePanel.h"
#include "game/ui/InteractionPanel.h"
#include "game/ui/PauseOverlay.h"
#include "game/ui/dialogs/WindowFlowDialogs.h"
#include "game/ui/dialog/TipsDialog.h"
#include "engine/storage/SaveFailures.h"

namespace {

// Tough zombies high up: a volley takes a while and never ends the game.
const char* kLevel = R"({"width": 7, "ballNum": 12, "initBallColors": ["Green", "Green"],
  "bricks": [
    {"type": 1, "x": 1, "y": 9, "life": 900, "brickColor": "Green"},
    {"type": 1, "x": 5, "y": 9, "life": 900, "brickColor": "Green"}
  ]})";

class HudControlsTest : public HudFixture {
 protected:
  // Press, hold and release above the cannon, as a player aims; frames run until the balls are out.
  void Aim(float dx = 0.5f, float dy = 3) {
    const eng::Vec3 c = cannon().transform()->position();
    const eng::Vec2 screen = eng::Renderer::Current()->camera().WorldToScreen({c.x + dx, c.y + dy});
    input().PressAt(screen);
    engine().Frame(kFrame);
    input().MoveTo(screen);
    engine().Frame(kFrame);
    input().ReleaseAt(screen);
    engine().Frame(kFrame);
  }
  bool Ready() { return cannon().State() == ECharacterState::None && !cannon().Moving(); }
};

TEST_F(HudControlsTest, PauseButtonPausesAndAClickOnTheOverlayResumes) {
  Play(kLevel);
  EventLog paused(AppEventType::PAUSE_GAME), resumed(AppEventType::RESUME_GAME);
  Click(Rect(hud().pauseButton));
  EXPECT_EQ(controller().GameState(), GameController::State::Pause);
  EXPECT_EQ(paused.count(), 1);
  EXPECT_TRUE(hud().pauseOverlay->shown());
  // The overlay swallows presses: aiming through it fires nothing.
  EventLog shots(AppEventType::CHARACTER_HIT_BALL);
  ClickCanvas(Rect(hud().pauseButton), {270, 300});
  EXPECT_EQ(shots.count(), 0);
  EXPECT_EQ(resumed.count(), 1);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  EXPECT_FALSE(hud().pauseOverlay->shown());
}

TEST_F(HudControlsTest, AFinishedGameIsNotPausedAndStaysFinished) {
  Play(kLevel);
  controller().GameEnd(false);
  EventLog paused(AppEventType::PAUSE_GAME);
  hud().OnPauseClick();
  engine().Frame(kFrame);
  EXPECT_EQ(paused.count(), 0);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  EXPECT_FALSE(hud().pauseOverlay->shown());
}

TEST_F(HudControlsTest, PausedOverlayGoesAwayWhenTheGameRestarts) {
  Play(kLevel);
  Click(Rect(hud().pauseButton));
  ASSERT_TRUE(hud().pauseOverlay->shown());
  controller().StartNewGame(GameMode::Main, LevelType::Main);
  engine().Frame(kFrame);
  EXPECT_FALSE(hud().pauseOverlay->shown());
}

TEST_F(HudControlsTest, InteractionPanelBlocksTheCannonWhileFrozen) {
  Play(kLevel);
  ASSERT_TRUE(engine().RunUntil([&] { return Ready(); }, 600, kFrame));
  EventLog shots(AppEventType::CHARACTER_HIT_BALL);
  GameDirector::FreezeOperation();
  EXPECT_TRUE(hud().interactionPanel->blocking());
  Aim();
  EXPECT_EQ(shots.count(), 0);
  EXPECT_EQ(cannon().State(), ECharacterState::None);

  GameDirector::UnFreezeOperation();
  EXPECT_FALSE(hud().interactionPanel->blocking());
  Aim();
  EXPECT_EQ(shots.count(), 1);
}

TEST_F(HudControlsTest, RecallShowsWhileBallsFlyAndEndsTheTurn) {
  Play(kLevel);
  ASSERT_TRUE(engine().RunUntil([&] { return Ready(); }, 600, kFrame));
  GamePanelBottom& bottom = *hud().bottom;
  EXPECT_FALSE(bottom.panel_Function->activeSelf());
  EventLog turnEnds(AppEventType::CHARACTER_BALLS_FALL_DOWN);
  // A flat shot: the balls zigzag between the walls for some four seconds.
  Aim(3, 0.9f);
  ASSERT_TRUE(bottom.panel_Function->activeSelf());
  engine().RunFrames(60, kFrame);  // every ball is out and flying
  ASSERT_EQ(turnEnds.count(), 0);
  Click(Rect(bottom.recallButton));
  EXPECT_FALSE(bottom.recallButton->interactable());
  // The balls come straight home: the turn is over within a second instead of three more.
  EXPECT_TRUE(engine().RunUntil([&] { return turnEnds.count() > 0; }, 60, kFrame));
  EXPECT_EQ(turnEnds.count(), 1);
  EXPECT_FALSE(bottom.panel_Function->activeSelf());
  EXPECT_TRUE(engine().RunUntil([&] { return Ready(); }, 600, kFrame));
}

TEST_F(HudControlsTest, DangerWarningPulsesWhileOnAndClearsWhenOff) {
  Play(kLevel);
  DangerWarning& w = *hud().warning;
  controller().Warning(true);
  engine().Frame(kFrame);
  ASSERT_TRUE(w.isWaringEnable);
  const auto* tween = w.waringTween.core().get();
  w.Warning();  // twice: still the one animation
  EXPECT_EQ(w.waringTween.core().get(), tween);
  engine().RunFrames(30, kFrame);
  EXPECT_GT(w.wrongBgRenderer->color.a, 0.0f);
  EXPECT_LE(w.wrongBgRenderer->color.a, DangerWarning::kBgAlpha);
  // It lies over the bottom rows of the board, not over the top bar.
  const eng::Rect r = Rect(&w)->rect();
  EXPECT_GT(r.width, 100);
  EXPECT_LT(r.yMax(), 960 * 0.5f);
  controller().Warning(false);
  engine().Frame(kFrame);
  EXPECT_FALSE(w.isWaringEnable);
  EXPECT_FLOAT_EQ(w.wrongBgRenderer->color.a, 0.0f);
}

TEST_F(HudControlsTest, StarsFollowTheScoreThresholdsBothWays) {
  Play(kLevel);
  auto& score = ScoreController::Instance();
  score.maxScore = 300;
  struct Case {
    int total;
    bool second, third;
  };
  const Case cases[] = {{0, false, false},   {199, false, false}, {200, true, false},
                        {299, true, false},  {300, true, true},   {450, true, true},
                        {120, false, false}};  // an undone turn takes the stars back
  for (const Case& c : cases) {
    score.totalScore = c.total;
    engine().Frame(kFrame);
    EXPECT_TRUE(hud().starShown(0)) << c.total;
    EXPECT_EQ(hud().starShown(1), c.second) << c.total;
    EXPECT_EQ(hud().starShown(2), c.third) << c.total;
  }
  // A level too small for a target score: anything scored fills the slider, as it earns three stars.
  score.maxScore = 0;
  score.totalScore = 10;
  engine().Frame(kFrame);
  EXPECT_FLOAT_EQ(hud().score01, 1.0f);
  EXPECT_TRUE(hud().starShown(2));
}

class HomeTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    UseLevel(kLevel);
    scene_.mainController->isHome = true;
    engine().Frame(kFrame);
  }
};

TEST_F(HomeTest, HomeButtonsStartTheirModes) {
  struct Case {
    eng::Button* HomePanel::*button;
    GameMode mode;
  };
  const Case cases[] = {{&HomePanel::playButton, GameMode::Main},
                        {&HomePanel::endlessButton, GameMode::Endless},
                        {&HomePanel::challengeButton, GameMode::Challenge}};
  HomePanel& home = *hud().homePanel;
  for (const Case& c : cases) {
    ASSERT_TRUE(home.shown());
    EventLog goGame(AppEventType::GO_GAME);
    Click(Rect(home.*c.button));
    ASSERT_EQ(goGame.count(), 1) << static_cast<int>(c.mode);
    const GameModeInfo* info = goGame.seen[0].ValuePtr<GameModeInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->gameMode, c.mode);
    EXPECT_EQ(info->levelType, LevelType::None);
    EXPECT_FALSE(scene_.mainController->isHome);
    EXPECT_FALSE(home.shown());
    EXPECT_EQ(GameModeDispatcher::Instance().gameMode, c.mode);
    // The way back home shows the panel again.
    Raise(AppEventType::BACK_HOME);
    engine().Frame(kFrame);
  }
}

// The window sleeps while the engine asks for no frame: the still home screen asks for none, a game
// keeps asking while its balls fly, and a game left mid-volley for home lets it rest again.
TEST_F(HomeTest, TheStillHomeScreenAsksForNoFramesNorDoesOneLeftMidVolley) {
  auto framesUntilIdle = [this](int cap) {
    int n = 0;
    for (; engine().NeedsFrame() && n < cap; ++n) engine().Frame(kFrame);
    return n;
  };
  EXPECT_LT(framesUntilIdle(600), 600);
  ASSERT_FALSE(engine().NeedsFrame()) << "nothing moves on the home screen";
  HomePanel& home = *hud().homePanel;
  for (eng::Button* HomePanel::*button : {&HomePanel::playButton, &HomePanel::endlessButton, &HomePanel::challengeButton}) {
    Click(Rect(home.*button));
    ASSERT_FALSE(home.shown());
    engine().RunUntil([&] { return cannon().State() == ECharacterState::None && !cannon().Moving(); }, 600, kFrame);
    AimGesture::Fire(engine(), cannon(), 60, kFrame);
    engine().RunFrames(30, kFrame);
    ASSERT_FALSE(cannon().work_Ball.empty()) << "balls in flight";
    EXPECT_TRUE(engine().NeedsFrame());
    Raise(AppEventType::BACK_HOME);
    EXPECT_LT(framesUntilIdle(600), 600);
    EXPECT_TRUE(home.shown());
    EXPECT_FALSE(engine().NeedsFrame());
  }
}

TEST_F(HomeTest, HomeCoversTheBoardAndThePlayButtonNamesTheLevel) {
  HomePanel& home = *hud().homePanel;
  ASSERT_TRUE(home.shown());
  EXPECT_EQ(home.playBtnText->text, "Level 1");
  // A press on the board area lands on the home view, never on the cannon.
  EventLog shots(AppEventType::CHARACTER_HIT_BALL);
  controller().StartNewGame(GameMode::Main, LevelType::Main);
  engine().Frame(kFrame);
  ASSERT_TRUE(engine().RunUntil([&] { return cannon().State() == ECharacterState::None && !cannon().Moving(); }, 600, kFrame));
  const eng::Vec3 c = cannon().transform()->position();
  const eng::Vec2 screen = eng::Renderer::Current()->camera().WorldToScreen({c.x, c.y + 3});
  input().PressAt(screen);
  engine().Frame(kFrame);
  input().ReleaseAt(screen);
  engine().Frame(kFrame);
  EXPECT_EQ(shots.count(), 0);

  // Coming back home reads the level again: a bonus level waits in front of level 21.
  Raise(AppEventType::GO_GAME, GameModeInfo{GameMode::Main, LevelType::None});
  engine().Frame(kFrame);
  ASSERT_FALSE(home.shown());
  LevelManager::SetSelectLevel(21);
  Raise(AppEventType::BACK_HOME);
  engine().Frame(kFrame);
  ASSERT_TRUE(home.shown());
  EXPECT_EQ(home.playBtnText->text, "Bonus Level");
  LevelManager::SetSelectLevel(1);
}

// Each mode's best under its button, read again whenever the player comes home.
TEST_F(HomeTest, HomeShowsTheEndlessAndTheChallengeBests) {
  HomePanel& home = *hud().homePanel;
  struct Case {
    int endless, stage, runTotal;
    const char *endlessText, *challengeText;
  } cases[] = {{0, 0, 0, "", ""},
               {1800, 3, 0, "Best score 1800", "Best: stage 3 of 5"},
               {1800, 5, 2360, "Best score 1800", "All 5 stages cleared, best 2360"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.challengeText);
    KVStorage::SetInt(EndlessMode::Pref_Endless_Best, c.endless);
    KVStorage::SetInt(ChallengeManager::Pref_Challenge_Best, c.stage);
    KVStorage::SetInt(ChallengeManager::Pref_Challenge_Best_Score, c.runTotal);
    Raise(AppEventType::GO_GAME, GameModeInfo{GameMode::Main, LevelType::None});
    engine().Frame(kFrame);
    Raise(AppEventType::BACK_HOME);
    engine().Frame(kFrame);
    ASSERT_TRUE(home.shown());
    EXPECT_EQ(home.endlessBestText->text, c.endlessText);
    EXPECT_EQ(home.challengeBestText->text, c.challengeText);
  }
}

// A save that failed is never silent: the home screen says so while it stands, and each new failure
// shows a tip once.
TEST_F(HomeTest, FailedSavesShowALineAndATip) {
  WindowFlowDialogs::Install();
  HomePanel& home = *hud().homePanel;
  ASSERT_TRUE(home.shown());
  auto tips = [] {
    int n = 0;
    for (Dialog* d : Dialog::ShowingDialogs())
      if (auto* tip = dynamic_cast<TipsDialog*>(d); tip && tip->tipsTxt && tip->tipsTxt->text == HomePanel::kSaveWarning) ++n;
    return n;
  };
  EXPECT_EQ(home.saveWarningText->text, "");
  eng::SaveFailures::Report("/data/preferences.json", "Permission denied");
  engine().Frame(kFrame);
  EXPECT_EQ(home.saveWarningText->text, HomePanel::kSaveWarning);
  EXPECT_EQ(tips(), 1);
  engine().Frame(kFrame);
  EXPECT_EQ(tips(), 1);  // one tip per failure, not per frame
  eng::SaveFailures::Resolved("/data/preferences.json");
  engine().Frame(kFrame);
  EXPECT_EQ(home.saveWarningText->text, "");
  eng::SaveFailures::Clear();
  WindowFlowDialogs::Uninstall();
  Dialog::ResetAll();
}

TEST_F(HomeTest, EndBannerButtonsLeadHomeAndRetry) {
  EventLog goGame(AppEventType::GO_GAME);
  Click(Rect(hud().homePanel->playButton));
  ASSERT_EQ(goGame.count(), 1);
  controller().GameEnd(false);
  GameEndBanner::Show(false, 0);
  engine().Frame(kFrame);
  EventLog restart(AppEventType::RESTART_GAME), backHome(AppEventType::BACK_HOME);
  eng::GameObject* banner = nullptr;
  for (eng::Button* b : hud().gameObject()->GetComponentsInChildren<eng::Button>())
    if (b->gameObject()->name() == "Retry") banner = b->gameObject();
  ASSERT_NE(banner, nullptr);
  // The game froze the input, yet the banner's buttons still answer.
  ASSERT_TRUE(hud().interactionPanel->blocking());
  Click(banner->GetComponent<eng::RectTransform>());
  EXPECT_EQ(restart.count(), 1);
  controller().GameEnd(false);
  GameEndBanner::Show(false, 0);
  engine().Frame(kFrame);
  for (eng::Button* b : hud().gameObject()->GetComponentsInChildren<eng::Button>())
    if (b->gameObject()->name() == "Home") banner = b->gameObject();
  Click(banner->GetComponent<eng::RectTransform>());
  EXPECT_EQ(backHome.count(), 1);
  EXPECT_TRUE(hud().homePanel->shown());
  GameEndBanner::Hide();
}

}  // namespace
