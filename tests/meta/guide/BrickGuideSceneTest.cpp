/*
 * Runs the brick guides in the real game scene, from entering a level to getting the level back
 * after the popup. Play() may open a guide, whose demonstration level then plays behind the popup
 * until the close callback runs. KeepPopupOpen() stores that callback and ClosePopup() calls it;
 * without them the guide is closed at once, so the popup has to be installed before Play(). Shown
 * guides are marked in CPlayerPrefs, and tests set or delete these marks to decide which guide
 * comes up.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/BrickBase.h"
#include "game/framework/GameResources.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/meta/GuideReport.h"
#include "game/meta/guide/GuideConfig.h"
#include "game/meta/guide/GuideManager.h"
#include "game/meta/guide/GuidePerformer.h"
#include "tests/flow/SceneFixture.h"

namespace {
// Level 3 of the game with a laser put in: the first volley at 10° plays through bricks of both colours.
const char* kLaserLevel = R"({"width": 7, "height": 8, "ballNum": 7, "bricks": [
  {"type": 6, "x": 3, "y": 4, "life": 1},
  {"type": 1, "x": 0, "y": 5, "life": 3, "brickColor": "Red"}, {"type": 20, "x": 2, "y": 5, "life": 5},
  {"type": 1, "x": 3, "y": 5, "life": 3, "brickColor": "Green"}, {"type": 20, "x": 4, "y": 5, "life": 5},
  {"type": 1, "x": 6, "y": 5, "life": 3, "brickColor": "Red"}, {"type": 3, "x": 0, "y": 6, "life": 1},
  {"type": 9, "x": 3, "y": 6, "life": 6}, {"type": 1, "x": 1, "y": 7, "life": 4, "brickColor": "Green"},
  {"type": 1, "x": 5, "y": 7, "life": 4, "brickColor": "Red"}, {"type": 1, "x": 2, "y": 8, "life": 5, "brickColor": "Red"}
]})";

// The board as the simulator lists it: kind, cell, life, colour.
std::vector<std::string> Board(BrickZone& zone) {
  // A brick is listed only at its own posX and posY, so one found through another cell is not
  // counted twice, and dying bricks are left out. Kind 1 at column 3, row 5 with life 3 and colour
  // 2 reads "1@3,5:3:2".
  std::vector<std::string> cells;
  for (int y = 0; y < zone.verCellNum; ++y)
    for (int x = 0; x < zone.horCellNum; ++x)
      if (BrickBase* b = zone.GetBrickWithHolderBrick(x, y); b && b->posX == x && b->posY == y &&
                                                             b->State() != BrickBase::EState::Die)
        cells.push_back(std::to_string(b->data.type) + "@" + std::to_string(x) + "," + std::to_string(y) + ":" +
                        std::to_string(b->life) + ":" + std::to_string(static_cast<int>(b->data.brickColor)));
  return cells;
}

// Records the guides that open and plays the part of the popup window, holding its close callback
// until a test or the game asks for it.
class BrickGuideSceneTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The performer is a singleton and may still hold the state of an earlier test.
    GuidePerformer::Instance().Reset();
    // The brick guides only (lower-case keys); the one-time hints have their guide types' names.
    GuideReport::onOpened = [this](const std::string& key) {
      if (!key.empty() && std::islower(static_cast<unsigned char>(key[0]))) opened_.push_back(key);
    };
  }
  void TearDown() override {
    // The static hooks capture this fixture, so they must be gone before it is destroyed.
    GuideManager::openPopup = nullptr;
    GuideManager::closePopup = nullptr;
    GuideReport::onOpened = nullptr;
    GuidePerformer::Instance().Reset();
    std::error_code ec;
    // Only one test makes a folder, so an empty path is skipped. The error code keeps a failed
    // removal from throwing during clean-up.
    if (!overlay_.empty()) std::filesystem::remove_all(overlay_, ec);
    SceneFixture::TearDown();
  }
  // A popup that stays open until the test closes it, as a window's would.
  void KeepPopupOpen() {
    GuideManager::openPopup = [this](const BrickGuideInfo&, int level, GuideManager::Action onClosed) {
      // Keeping onClosed instead of calling it is what holds the popup open; returning true
      // reports that a window did open.
      popupLevel_ = level;
      closePopup_ = std::move(onClosed);
      return true;
    };
    // A close that comes from the game takes the same path as one from the test.
    GuideManager::closePopup = [this] { ClosePopup(); };
  }
  void ClosePopup() {
    // The callback is taken out of the field before it runs, so a close that comes again from
    // inside it, or later, finds nothing and does nothing.
    if (auto close = std::move(closePopup_)) {
      closePopup_ = nullptr;
      close();
    }
  }
  // A demonstration level may hold other bricks that have guides; with their marks set, only `key`
  // can still be chosen.
  void MarkAllShownBut(const std::string& key) {
    for (const GuideInfo& info : GuideConfig::GuideInfos())
      if (info.guideKey != key) CPlayerPrefs::SetBool(GuideConfig::GetBrickGuideSaveKey(info.guideKey), true);
  }
  // Counts 60 frames to the second and drops any fraction of a frame, so 0.9 s is 54 frames.
  void RunSeconds(float s) { engine().RunFrames(static_cast<int>(s * 60), kFrame); }

  std::vector<std::string> opened_;
  GuideManager::Action closePopup_;
  int popupLevel_ = 0;
  std::string overlay_;
};
}  // namespace

TEST_F(BrickGuideSceneTest, LevelThirtyTwoShowsTheColourGuideOnlyTheFirstTime) {
  const char* level = R"({"width": 7, "height": 8, "ballNum": 5, "bricks": [
    {"type": 1, "x": 3, "y": 5, "life": 3, "brickColor": "Green"}]})";
  // The only brick is a plain zombie, so it is the level number 32 that brings the guide.
  Play(level, 32);
  EXPECT_EQ(opened_, std::vector<std::string>{"color_zombie"});
  // Read and closed at once without a window: the level itself is on the board, ready to play.
  EXPECT_FALSE(GuidePerformer::Instance().IsRunning());
  EXPECT_FALSE(GuideManager::Instance().IsGuideEnable);
  EXPECT_EQ(Board(zone()), std::vector<std::string>{"1@3,5:3:2"});
  // Enters the level again through the controller. The mark saved at the first entry keeps the
  // guide from opening.
  controller().StartNewGame(GameMode::Main, LevelType::Main);
  EXPECT_EQ(opened_.size(), 1u) << "a second entry shows no guide";
}

TEST_F(BrickGuideSceneTest, TheDemonstrationFiresByItselfAndReplaysUntilThePopupCloses) {
  // Has to come before Play(), which opens the popup during the level's start.
  KeepPopupOpen();
  Play(kLaserLevel, 4);
  ASSERT_EQ(opened_, std::vector<std::string>{"laser"});
  EXPECT_EQ(popupLevel_, 4);
  GuidePerformer& demo = GuidePerformer::Instance();
  ASSERT_TRUE(demo.IsRunning());
  EXPECT_TRUE(GuideManager::Instance().IsGuideEnable);
  // The board behind the popup is the demonstration's, not the level's.
  LevelDataPtr laser = LevelManager::LoadGuideLevel("laser");
  ASSERT_TRUE(laser);
  const std::vector<std::string> demoBoard = Board(zone());
  // The laser level has its own number of bricks, so a matching size shows which of the two boards
  // is in place.
  EXPECT_EQ(demoBoard.size(), laser->bricks.size());
  RunSeconds(0.9f);
  EXPECT_EQ(demo.Volleys(), 0) << "the first shot waits a second";
  // Brings the total to 1.2 s, just past the one-second wait.
  RunSeconds(0.3f);
  EXPECT_EQ(demo.Volleys(), 1);
  EXPECT_NE(cannon().State(), ECharacterState::None);
  // A second volley needs the first one to end and the board to be set up again, which takes no
  // fixed time, so the test waits for the count with a frame limit.
  engine().RunUntil([&] { return demo.Volleys() == 2; }, 60 * 60, kFrame);
  EXPECT_EQ(demo.Volleys(), 2) << "a fresh board fires again after the turn end";
  engine().RunUntil([&] { return demo.Volleys() == 3; }, 60 * 60, kFrame);
  EXPECT_EQ(demo.Volleys(), 3);
  EXPECT_EQ(cannon().transform()->position().x, 0.0f) << "the demonstration's cannon stays put";

  ClosePopup();
  EXPECT_FALSE(demo.IsRunning());
  EXPECT_FALSE(GuideManager::Instance().IsGuideEnable);
  // Compares the level object itself, so a board merely similar to the level's would not pass.
  EXPECT_EQ(controller().levelData, LevelManager::currentLevelData);
  // The level lists 11 bricks, but the one at y 8 lies above the rows 0 to 7 of a board 8 high.
  EXPECT_EQ(Board(zone()).size(), 10u) << "the level itself (its top entry waits above the board)";
  // Far longer than the wait before a first shot, so a demonstration still running would have
  // fired.
  RunSeconds(5);
  EXPECT_EQ(demo.Volleys(), 3) << "nothing fires once the popup is closed";
}

// The level after a guide is the game it would have been without one, however long the
// demonstration played before the popup closed.
TEST_F(BrickGuideSceneTest, TheLevelAfterTheGuidePlaysAsWithoutIt) {
  // Fires three volleys and notes the state after each, so two runs can be compared step by step
  // and not just by their final boards.
  auto playOut = [this](std::vector<std::string>& boards) {
    for (double aim : {10.0, -25.0, 35.0}) {
      ASSERT_TRUE(Shoot(aim));
      // The next random number shows whether both runs have drawn equally often, even where the
      // boards look the same. This draw moves the generator on too, but alike in both runs.
      boards.push_back(std::to_string(GameRandom::NextU64()));
      for (const std::string& cell : Board(zone())) boards.push_back(cell);
    }
  };
  std::vector<std::string> plain, guided;
  // With the mark set no guide opens, which gives the run to compare against.
  CPlayerPrefs::SetBool("laser_guide", true);
  GameRandom::Seed(7);
  Play(kLaserLevel);
  ASSERT_TRUE(opened_.empty());
  playOut(plain);

  CPlayerPrefs::DeleteKey("laser_guide");
  KeepPopupOpen();
  // The same seed as in the plain run; any draw by the demonstration that leaked into the level
  // would now show.
  GameRandom::Seed(7);
  Play(kLaserLevel);
  ASSERT_EQ(opened_, std::vector<std::string>{"laser"});
  RunSeconds(4);
  // Without at least one demonstration volley the comparison would prove nothing.
  ASSERT_GE(GuidePerformer::Instance().Volleys(), 1);
  ClosePopup();
  playOut(guided);
  EXPECT_EQ(plain, guided);
}

TEST_F(BrickGuideSceneTest, AMissingDemonstrationStartsTheLevelAtOnce) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  overlay_ = (std::filesystem::temp_directory_path() / ("bb_guides_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(overlay_ + "/GuideLevels");
  // The file exists but cannot be parsed, which must end in the same way as having no
  // demonstration.
  std::ofstream(overlay_ + "/GuideLevels/laser.json") << "{ not a level";
  GameResources::Text().SetOverlay(overlay_);
  KeepPopupOpen();
  int starts = 0;
  // Replaces the popup set just above to count the closings, while its closePopup hook stays in
  // use.
  GuideManager::openPopup = [this, &starts](const BrickGuideInfo&, int, GuideManager::Action onClosed) {
    closePopup_ = [onClosed, &starts] {
      ++starts;
      onClosed();
    };
    return true;
  };
  Play(kLaserLevel);
  EXPECT_EQ(opened_, std::vector<std::string>{"laser"});
  // The test never closes the popup itself, so the one closing must have come through the game's
  // hook.
  EXPECT_EQ(starts, 1) << "the popup was closed by the game";
  EXPECT_FALSE(GuidePerformer::Instance().IsRunning());
  EXPECT_EQ(Board(zone()).size(), 10u);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  // A completed shot shows that the level can really be played and is not just on the board.
  EXPECT_TRUE(Shoot(10));
}

TEST_F(BrickGuideSceneTest, EveryShippedDemonstrationLoadsAndFires) {
  for (const GuideInfo& info : GuideConfig::GuideInfos()) {
    SCOPED_TRACE(info.guideKey);
    // Each round starts clean, or the performer and the list would carry over the guide before.
    GuidePerformer::Instance().Reset();
    opened_.clear();
    // Earlier rounds marked this key as shown, so its mark has to be deleted before the others are
    // set.
    CPlayerPrefs::DeleteKey(GuideConfig::GetBrickGuideSaveKey(info.guideKey));
    MarkAllShownBut(info.guideKey);
    KeepPopupOpen();
    // The demonstration level holds its own new brick (the colour guide comes with level 32).
    const std::string text = GameResources::Text().Load("GuideLevels/" + info.guideKey).value_or("");
    ASSERT_FALSE(text.empty());
    // The colour guide depends on the level number and not on a brick, so only it is played as
    // level 32.
    Play(text, info.guideKey == "color_zombie" ? 32 : 1);
    ASSERT_EQ(opened_, std::vector<std::string>{info.guideKey});
    ASSERT_TRUE(GuidePerformer::Instance().IsRunning());
    // Two volleys mean that the demonstration also got through a turn end and a fresh board.
    engine().RunUntil([] { return GuidePerformer::Instance().Volleys() >= 2; }, 60 * 90, kFrame);
    EXPECT_GE(GuidePerformer::Instance().Volleys(), 2);
    ClosePopup();
    EXPECT_FALSE(GuidePerformer::Instance().IsRunning());
  }
}
