/*
 * Checks three things about the home screen on a headless engine: which screen a start opens on,
 * what the play button says for the selected level, and when the engine stops asking for frames.
 * The first fixture builds engine and scene itself, since it must start the program twice over the
 * same progress; the later tests take a ready scene from HudFixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainController.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/scene/GameScene.h"
#include "game/scene/HeadlessSetup.h"
#include "game/ui/GameHud.h"
#include "game/ui/HomePanel.h"
#include "game/ui/dialog/Dialog.h"
#include "tests/flow/ProgressFolder.h"
#include "tests/ui/HudFixture.h"

namespace {

constexpr float kFrame = 1 / 60.0f;

// The window's start: the scene opens on the home screen.
class HomePanelStartTest : public ::testing::Test {
 protected:
  ProgressFolder progress;
  std::unique_ptr<eng::Engine> engine;
  GameScene scene;

  void Launch() {
    Dialog::ResetAll();
    engine.reset();  // the last process ends before the next one starts
    engine = std::make_unique<eng::Engine>();
    HeadlessSetup::Install(*engine, "");
    scene = GameScene::Build(*engine, true);
    engine->RunFrames(3, kFrame);
  }
  void TearDown() override {
    Dialog::ResetAll();
    engine.reset();
  }
};

TEST_F(HomePanelStartTest, TheFirstStartGoesIntoLevelOneOnceAndNeverAgain) {
  // Without the key the coming launch counts as the very first; a leftover key would send it to
  // the home screen.
  ASSERT_FALSE(CPlayerPrefs::HasKey(HomePanel::firstPlayGameKey));
  Launch();
  EXPECT_FALSE(scene.mainController->isHome) << "a new player lands in a game";
  EXPECT_EQ(LevelManager::currentSelectLevel, 1);
  EXPECT_TRUE(CPlayerPrefs::HasKey(HomePanel::firstPlayGameKey));
  // The next start, with the key on disk, stays on the home screen.
  ProgressFolder::Restart();
  Launch();
  EXPECT_TRUE(scene.mainController->isHome);
  EXPECT_TRUE(scene.hud->homePanel->shown());
}

class HomePanelTest : public HudFixture {};

TEST_F(HomePanelTest, ThePlayButtonNamesTheNextLevelOrTheBonusLevel) {
  struct Case {
    int selected;
    bool bonusFinished;
    const char* text;
  };
  // Level 11 has both answers: "Bonus Level" while 11 is missing from finishBonusLevel, "Level 11"
  // once it is listed. 10 and 450 have no bonus level in front.
  const Case cases[] = {{1, false, "Level 1"},        {5, false, "Level 5"},  {11, false, "Bonus Level"},
                        {11, true, "Level 11"},       {10, false, "Level 10"}, {441, false, "Bonus Level"},
                        {450, false, "Level 450"}};
  HomePanel& home = *hud().homePanel;
  for (const Case& c : cases) {
    // The manager is a singleton, so what one row adds would still be there for the next.
    BonusLevelManager::Instance().finishBonusLevel.clear();
    if (c.bonusFinished) BonusLevelManager::Instance().finishBonusLevel.push_back(c.selected);
    LevelManager::currentSelectLevel = c.selected;
    home.RefreshLevelBtn();
    EXPECT_EQ(home.playBtnText->text, c.text) << c.selected;
  }
  BonusLevelManager::Instance().finishBonusLevel.clear();
}

TEST_F(HomePanelTest, TheScreenAnimatesAWhileAfterItShowsAndThenRests) {
  scene_.mainController->isHome = true;
  engine().Frame(kFrame);
  HomePanel& home = *hud().homePanel;
  ASSERT_TRUE(home.shown());
  EXPECT_TRUE(home.lively());
  EXPECT_TRUE(engine().NeedsFrame());
  int frames = 0;
  // The cap of 1200 frames, 20 seconds at this step, turns a screen that never rests into a
  // failure instead of a hang.
  while (engine().NeedsFrame() && frames < 1200) {
    engine().Frame(kFrame);
    ++frames;
  }
  EXPECT_FALSE(home.lively());
  EXPECT_FALSE(engine().NeedsFrame()) << "the still screen lets the window sleep";
  // At 60 frames a second the tolerance of 10 frames is a sixth of a second.
  EXPECT_NEAR(frames, HomePanel::kLivelySeconds * 60, 10);
  // A touch wakes it again.
  input().PressAt({5, 5});
  engine().Frame(kFrame);
  input().Release();
  engine().Frame(kFrame);
  EXPECT_TRUE(home.lively());
}

}  // namespace
