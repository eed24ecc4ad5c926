#include "tests/flow/SceneFixture.h"

#include <climits>
#include <tuple>

#include "game/board/BrickBase.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/ChallengeManager.h"
#include "game/flow/ChallengeMode.h"
#include "game/flow/EndlessMode.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/ScoreController.h"
#include "game/meta/CurrencyManager.h"
#include "game/framework/storage/PrefsFileStore.h"
#include "game/ui/UnitStatusBar.h"
#include "game/ui/UnitStatusSlider.h"

namespace {

class ModeRunnerTest : public SceneFixture {
 protected:
  IGameModeRunner& runner() { return *GameModeDispatcher::Instance().Runner(); }
  void RunSeconds(float s) { engine().RunFrames(static_cast<int>(s * 60) + 1, kFrame); }
  // Levels of the given names, searched before the shipped ones.
  void Overlay(std::initializer_list<std::pair<std::string, std::string>> files) {
    overlay_ = progress_->dir + "/overlay";
    for (auto& [name, json] : files) {
      std::filesystem::path p = std::filesystem::path(overlay_) / (name + ".json");
      std::filesystem::create_directories(p.parent_path());
      std::ofstream(p) << json;
    }
    GameResources::Text().SetOverlay(overlay_);
  }
  // Every live brick's row.
  std::vector<int> Rows() {
    std::vector<int> rows;
    for (BrickBase* b : zone().AllBricks())
      if (b->State() != BrickBase::EState::Die) rows.push_back(b->posY);
    return rows;
  }
  std::string overlay_;
};

TEST_F(ModeRunnerTest, ChallengeRunPlaysTheFiveLevelsThenEndsAsWon) {
  auto& run = ChallengeManager::Instance();
  controller().StartNewGame(GameMode::Challenge, LevelType::None);
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  const int widths[] = {7, 7, 7, 9, 9};  // the shipped challenge files
  int score = 0;
  for (int level = 1; level <= ChallengeManager::Max_Level; ++level) {
    ASSERT_EQ(run.level, level);
    EXPECT_FALSE(run.isEnd);
    EXPECT_EQ(controller().levelData->width, widths[level - 1]) << "level " << level;
    // Every level gives the cannon its full challenge life again, whatever the last one left.
    EXPECT_EQ(cannon().maxLife, ChallengeMode::kCannonLife) << "level " << level;
    EXPECT_EQ(cannon().currentLife, ChallengeMode::kCannonLife) << "level " << level;
    cannon().ReduceLife(3);
    // The run totals the score of all its levels.
    ScoreController::Instance().OnBrickDie();
    score += 10;
    EXPECT_EQ(run.totalScore, score);
    controller().GameEnd(true);
    runner().GameOver(true);
    EXPECT_EQ(ChallengeManager::Best(), level);
    RunSeconds(ChallengeMode::kNextLevelDelay + 0.1f);
    if (level < ChallengeManager::Max_Level) {
      EXPECT_EQ(controller().GameState(), GameController::State::Run) << "level " << level + 1 << " did not start";
    }
  }
  // Past the last level the run has ended as won, with its total as the best run, and nothing
  // starts by itself.
  EXPECT_TRUE(run.IsComplete());
  EXPECT_EQ(run.Stage(), ChallengeManager::Max_Level);
  EXPECT_EQ(ChallengeManager::BestScore(), score);
  ASSERT_TRUE(GameEndBanner::shown);
  EXPECT_TRUE(GameEndBanner::won);
  RunSeconds(3);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  EXPECT_EQ(run.totalScore, score);
  // Asked for, a new run starts at level 1, on one of the five files.
  controller().StartNewGame(GameMode::Challenge, LevelType::None);
  EXPECT_EQ(run.level, 1);
  EXPECT_FALSE(run.isEnd);
  EXPECT_EQ(run.totalScore, 0);
  EXPECT_TRUE(LevelManager::levelLoadError.empty());
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
}

TEST_F(ModeRunnerTest, OnlyABetterClearedRunRaisesTheBestRunTotal) {
  auto& run = ChallengeManager::Instance();
  for (int total : {900, 400, 1300}) {
    run.totalScore = total;
    run.SaveBestScore();
  }
  EXPECT_EQ(ChallengeManager::BestScore(), 1300);
}

TEST_F(ModeRunnerTest, ChallengeLossEndsTheRunAndKeepsTheBest) {
  auto& run = ChallengeManager::Instance();
  controller().StartNewGame(GameMode::Challenge, LevelType::None);
  controller().GameEnd(true);
  runner().GameOver(true);
  RunSeconds(ChallengeMode::kNextLevelDelay + 0.1f);
  ASSERT_EQ(run.level, 2);
  controller().GameEnd(false);
  runner().GameOver(false);
  EXPECT_EQ(run.level, 1);
  EXPECT_TRUE(run.isEnd);
  EXPECT_TRUE(GameEndBanner::shown);
  EXPECT_FALSE(GameEndBanner::won);
  EXPECT_EQ(ChallengeManager::Best(), 2);
  // The stage shown behind the end dialog stays the one the run reached.
  EXPECT_EQ(run.Stage(), 2);
  // No revive in a challenge, and no next level.
  RunSeconds(1);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  // The next challenge game starts a new run.
  controller().StartNewGame(GameMode::Challenge, LevelType::None);
  EXPECT_EQ(run.level, 1);
  EXPECT_EQ(run.Stage(), 1);
  EXPECT_FALSE(run.isEnd);
}

// The last brick dies to the first ball while the others still fly: the board stops the game as won
// and calls the balls home; their turn end must still lead to the next level.
TEST_F(ModeRunnerTest, ChallengeLevelClearedWhileBallsFlyGoesOn) {
  Overlay({{"ChallengeLevels/1", R"({"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green"],
             "bricks": [{"type": 1, "x": 3, "y": 3, "life": 1, "brickColor": "Green"}]})"},
           {"ChallengeLevels/2", R"({"width": 7, "ballNum": 3,
             "bricks": [{"type": 20, "x": 1, "y": 6, "life": 4}, {"type": 20, "x": 5, "y": 6, "life": 4}]})"}});
  controller().StartNewGame(GameMode::Challenge, LevelType::None);
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  engine().RunFrames(1, kFrame);
  Shoot(0);
  RunSeconds(ChallengeMode::kNextLevelDelay + 0.5f);
  EXPECT_EQ(ChallengeManager::Instance().level, 2);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  EXPECT_EQ(Rows(), (std::vector<int>{6, 6}));
  // The board stays where it is after a turn.
  Shoot(-40);
  EXPECT_EQ(zone().moveDownStep, 0);
  for (int y : Rows()) EXPECT_EQ(y, 6);
}

// A challenge gives the cannon a life of its own, shown on its bar; the next game of another mode
// has the usual unlimited life again, its bar hidden.
TEST_F(ModeRunnerTest, ChallengeCannonHasAFiniteLifeThatOtherModesDoNotKeep) {
  controller().StartNewGame(GameMode::Challenge, LevelType::None);
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  EXPECT_EQ(cannon().maxLife, ChallengeMode::kCannonLife);
  ASSERT_NE(cannon().unitStatusBar, nullptr);
  EXPECT_TRUE(cannon().unitStatusBar->Shown());
  controller().StartNewGame(GameMode::Endless, LevelType::None);
  EXPECT_EQ(cannon().maxLife, INT_MAX);
  EXPECT_FALSE(cannon().unitStatusBar->Shown());
  Play(R"({"width": 7, "ballNum": 1, "bricks": [{"type": 1, "x": 3, "y": 6, "life": 9, "brickColor": "Green"}]})");
  EXPECT_EQ(cannon().maxLife, INT_MAX);
}

// Two throwers, and the monsters that act after a step down (jumper, pharaoh, summoning tombstone)
// on a challenge board, out of reach of the red balls. At every turn end the throwers throw although
// nothing steps: the shot and two bombs cost 5 life; the others stay in their cells and summon
// nothing. Bombed down to no life, the cannon loses the level and the run ends.
TEST_F(ModeRunnerTest, ChallengeThrowersThrowAtEveryTurnEndOfTheStillBoardUntilTheRunIsLost) {
  Overlay({{"ChallengeLevels/1", R"({"width": 7, "ballNum": 1, "initBallColors": ["Red", "Red"], "bricks": [
             {"type": 31, "x": 1, "y": 6, "life": 50, "brickColor": "Blue"},
             {"type": 31, "x": 5, "y": 6, "life": 50, "brickColor": "Blue"},
             {"type": 33, "x": 3, "y": 6, "life": 50, "brickColor": "Blue"},
             {"type": 37, "x": 0, "y": 4, "life": 50, "brickColor": "Blue"},
             {"type": 44, "x": 6, "y": 4, "life": 50, "brickColor": "Blue"}]})"}});
  auto& run = ChallengeManager::Instance();
  controller().StartNewGame(GameMode::Challenge, LevelType::None);
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  engine().RunFrames(1, kFrame);
  auto cells = [this] {
    std::vector<std::tuple<BrickType, int, int>> out;
    for (BrickBase* b : zone().AllBricks())
      if (b->State() != BrickBase::EState::Die) out.emplace_back(b->Type, b->posX, b->posY);
    return out;
  };
  const auto atStart = cells();
  ASSERT_EQ(atStart.size(), 5u);
  UnitStatusBar* bar = cannon().unitStatusBar;
  for (int turn = 1; turn <= 3; ++turn) {
    ASSERT_TRUE(Shoot(-30));
    EXPECT_EQ(cannon().currentLife, ChallengeMode::kCannonLife - 5 * turn) << "turn " << turn;
    ASSERT_EQ(controller().GameState(), GameController::State::Run) << "turn " << turn;
    RunSeconds(1.2f);  // the bombs land (and a summon would have come)
    EXPECT_EQ(bar->hpSlider->hpText->text, std::to_string(ChallengeMode::kCannonLife - 5 * turn));
    EXPECT_EQ(cells(), atStart) << "turn " << turn;
    EXPECT_EQ(zone().moveDownStep, 0);
  }
  // The fourth turn end takes the last 5: the level is lost, and with it the run.
  Shoot(-30);
  EXPECT_LE(cannon().currentLife, 0);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  RunSeconds(BrickZone::kGameOverDelay + 0.5f);
  ASSERT_TRUE(GameEndBanner::shown);
  EXPECT_FALSE(GameEndBanner::won);
  EXPECT_TRUE(run.isEnd);
  EXPECT_EQ(run.level, 1);
  EXPECT_EQ(ChallengeManager::Best(), 1);
  RunSeconds(2);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
}

const char* kLosingLevel = R"({"width": 7, "ballNum": 1, "initBallColors": ["Red", "Red"],
    "bricks": [ {"type": 1, "x": 0, "y": 1, "life": 99, "brickColor": "Green"} ]})";

// An offer is made while at most maxReviveNum (3) revives were used, so a game has four: the rule of the
// runners' GameOver ("more than 3 revives used": the final end) and of the board's revive limit.
TEST_F(ModeRunnerTest, RevivesAreOfferedUntilTheCounterPassesThree) {
  struct Case {
    GameMode mode;
    int used;
    bool offered;
  } cases[] = {{GameMode::Main, 0, true},    {GameMode::Main, 3, true},    {GameMode::Main, 4, false},
               {GameMode::Endless, 0, true}, {GameMode::Endless, 3, true}, {GameMode::Endless, 4, false}};
  for (const Case& c : cases) {
    if (c.mode == GameMode::Main) Play(kLosingLevel);
    else controller().StartNewGame(GameMode::Endless, LevelType::None);
    int offers = 0;
    ReviveOffer::answer = [&](const ReviveOffer::Offer& o) {
      ++offers;
      EXPECT_EQ(o.reviveTimes, c.used);
      o.decline();
    };
    zone().reviveTimes = c.used;
    controller().GameEnd(false);
    runner().GameOver(false);
    EXPECT_EQ(offers, c.offered ? 1 : 0) << static_cast<int>(c.mode) << ": " << c.used << " revives used";
    EXPECT_TRUE(GameEndBanner::shown);
    EXPECT_FALSE(GameEndBanner::won);
    ReviveOffer::answer = nullptr;
    GameEndBanner::Hide();
  }
}

TEST_F(ModeRunnerTest, AcceptedRevivesPutTheBoardBackUntilTheLimit) {
  Play(kLosingLevel);
  int offers = 0;
  ReviveOffer::answer = [&](const ReviveOffer::Offer& o) {
    ++offers;
    o.accept();
  };
  for (int shot = 0; shot < 60 && !GameEndBanner::shown; ++shot) {
    Shoot(shot % 2 ? 30 : -30);
    if (controller().GameState() == GameController::State::Stop) RunSeconds(BrickZone::kGameOverDelay + 0.3f);
    if (offers > 0 && controller().GameState() == GameController::State::Run) {
      // Revived: the zombie stepped back up from the cannon.
      for (int y : Rows()) EXPECT_GE(y, 1);
    }
  }
  EXPECT_TRUE(GameEndBanner::shown);
  EXPECT_EQ(offers, 4);
  EXPECT_EQ(zone().reviveTimes, 4);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
}

TEST_F(ModeRunnerTest, ALostLevelWithoutAnAnswerEndsAtOnce) {
  Play(kLosingLevel);
  Shoot(0);
  RunSeconds(BrickZone::kGameOverDelay + 0.3f);
  EXPECT_TRUE(GameEndBanner::shown);
  EXPECT_FALSE(GameEndBanner::won);
  EXPECT_EQ(zone().reviveTimes, 0);
}

// A level without goals is won only by clearing the board; cleared by the first ball of three, the
// win must still reach its end: progress, coins, and the R and N keys of the end banner.
TEST_F(ModeRunnerTest, ClearedLevelSettlesAndTheBannerKeysReplayOrGoOn) {
  const char* level = R"({"width": 7, "ballNum": 3, "bricks": [{"type": 20, "x": 3, "y": 3, "life": 1}]})";
  Play(level);
  const int coins = CurrencyManager::Instance().Coins();
  Shoot(0);
  RunSeconds(2);
  ASSERT_TRUE(GameEndBanner::shown);
  EXPECT_TRUE(GameEndBanner::won);
  EXPECT_EQ(LevelManager::currentSelectLevel, 2);
  EXPECT_EQ(LevelManager::currentMaxLevel, 2);
  EXPECT_EQ(CurrencyManager::Instance().Coins(), coins + 5);
  // R: the level just won again.
  auto& input = eng::Engine::Service<eng::Input>();
  input.PressKey('r');
  engine().Frame(kFrame);
  EXPECT_FALSE(GameEndBanner::shown);
  EXPECT_EQ(LevelManager::currentSelectLevel, 1);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  // Won again, N goes on to level 2.
  Shoot(0);
  RunSeconds(2);
  ASSERT_TRUE(GameEndBanner::won);
  EXPECT_EQ(CurrencyManager::Instance().Coins(), coins + 10);
  input.PressKey('n');
  engine().Frame(kFrame);
  EXPECT_EQ(LevelManager::currentSelectLevel, 2);
  EXPECT_EQ(LevelManager::currentMaxLevel, 2);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
}

// Level 21 is first its bonus level, file "BonusLevels/2"; that cannot be lost (a refused revive ends
// it as won), and once finished, level 21 is the main level "Levels/21".
TEST_F(ModeRunnerTest, BonusBeforeLevel21IsPlayedOnceAndCannotBeLost) {
  Overlay({{"BonusLevels/2", R"({"width": 9, "ballNum": 1, "initBallColors": ["Red", "Red"],
             "bricks": [{"type": 1, "x": 0, "y": 1, "life": 99, "brickColor": "Green"}]})"},
           {"Levels/21", R"({"width": 7, "ballNum": 1, "bricks": [{"type": 20, "x": 1, "y": 5, "life": 4}]})"}});
  LevelManager::currentMaxLevel = 21;
  LevelManager::SetSelectLevel(21);
  controller().StartNewGame(GameMode::Main, LevelType::None);
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  EXPECT_EQ(controller().levelData->width, 9);
  EXPECT_EQ(controller().levelData->levelType, LevelType::Bonus);
  Shoot(0);
  RunSeconds(BrickZone::kGameOverDelay + 0.3f);
  ASSERT_TRUE(GameEndBanner::shown);
  EXPECT_TRUE(GameEndBanner::won);
  EXPECT_TRUE(BonusLevelManager::Instance().IsFinishBonusLevel(21));
  EXPECT_EQ(LevelManager::currentSelectLevel, 21);
  controller().StartNewGame(GameMode::Main, LevelType::None);
  EXPECT_EQ(controller().levelData->width, 7);
  EXPECT_EQ(controller().levelData->levelType, LevelType::Main);
}

TEST_F(ModeRunnerTest, EndlessBoardAndItsRows) {
  controller().StartNewGame(GameMode::Endless, LevelType::None);
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  engine().RunFrames(1, kFrame);
  EXPECT_EQ(zone().horCellNum, 11);
  EXPECT_EQ(zone().verCellNum, 14);
  EXPECT_EQ(controller().levelData->ballNum, 1);
  ASSERT_FALSE(Rows().empty());
  for (int y : Rows()) EXPECT_EQ(y, 13);
  // A new generated row enters at the top each turn (what the volley did to the rows below depends
  // on the kinds the rows bring).
  for (int turn = 1; turn <= 2; ++turn) {
    Shoot(turn == 1 ? 0 : 20);
    EXPECT_EQ(zone().moveDownStep, turn);
    std::vector<int> rows = Rows();
    EXPECT_NE(std::count(rows.begin(), rows.end(), 13), 0) << "turn " << turn;
  }
}

// The board counts itself finished when its opening row is cleared; endless rows never run out, so
// the game goes on: after a clear by the last ball, and after a clear while balls were still out.
TEST_F(ModeRunnerTest, EndlessGoesOnWhenItsBoardIsCleared) {
  controller().StartNewGame(GameMode::Endless, LevelType::None);
  engine().RunFrames(1, kFrame);
  for (BrickBase* b : zone().AllBricks()) b->OnDie();
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  EXPECT_FALSE(GameEndBanner::shown);

  controller().StartNewGame(GameMode::Endless, LevelType::None);
  engine().RunFrames(1, kFrame);
  controller().GameEnd(true);  // what the board does with balls out
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                          ECharacterState::WaitTurn);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  EXPECT_EQ(zone().moveDownStep, 1);
  EXPECT_FALSE(GameEndBanner::shown);
  Shoot(0);
  EXPECT_EQ(zone().moveDownStep, 2);
}

TEST_F(ModeRunnerTest, EndlessBestIsOnDiskBeforeTheOfferAndNeverLowered) {
  controller().StartNewGame(GameMode::Endless, LevelType::None);
  auto onDisk = [&] {
    PrefsFileStore disk(progress_->dir, PrefsFileStore::DefaultCipherKey());
    const auto* v = disk.Find(EndlessMode::Pref_Endless_Best);
    const auto* n = v ? std::get_if<int32_t>(v) : nullptr;
    return n ? *n : -1;
  };
  int seen = -2;
  ReviveOffer::answer = [&](const ReviveOffer::Offer& o) {
    seen = onDisk();
    o.decline();
  };
  ScoreController::Instance().totalScore = 500;
  controller().GameEnd(false);
  runner().GameOver(false);
  EXPECT_EQ(seen, 500);
  EXPECT_TRUE(GameEndBanner::shown);
  // A poorer game keeps the record.
  controller().StartNewGame(GameMode::Endless, LevelType::None);
  ScoreController::Instance().totalScore = 120;
  controller().GameEnd(false);
  runner().GameOver(false);
  EXPECT_EQ(seen, 500);
  EXPECT_EQ(EndlessMode::Best(), 500);
}

}  // namespace
