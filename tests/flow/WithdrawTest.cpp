#include <algorithm>
#include <sstream>
#include <typeinfo>

#include "game/board/BrickBase.h"
#include "game/board/FreezeAction.h"
#include "game/board/IBoardGame.h"
#include "game/board/level/LevelJson.h"
#include "game/cannon/GameBallSession.h"
#include "game/flow/ScoreController.h"
#include "game/flow/memento/MementoManager.h"
#include "game/meta/CurrencyManager.h"
#include "game/ui/GameHud.h"
#include "game/ui/GamePanelBottom.h"
#include "tests/flow/SceneFixture.h"

namespace {

// Seven columns of green: a goal zombie straight above the cannon, a box holding a zombie (its
// sub-entry) beside it, a triangle, covered ice, an add-ball badge in the line of fire and a
// zombie the test freezes, an iron triangle (it goes at a turn end); far more balls than the
// bricks' lives.
const char* kLevel = R"({"width": 7, "ballNum": 30, "initBallColors": ["Green", "Green", "Green"],
  "levelGoals": [{"type": 1, "targetNum": 9}],
  "bricks": [
    {"type": 1, "x": 3, "y": 2, "life": 3, "brickColor": "Green"},
    {"type": 39, "x": 4, "y": 2, "life": 1, "subBrick": {"type": 1, "x": 4, "y": 2, "life": 2, "brickColor": "Green"}},
    {"type": 2, "x": 2, "y": 2, "life": 2, "interfaceEntity": {"$type": "TriangleTileInfo", "triangleType": "TR"}},
    {"type": 36, "x": 1, "y": 3, "life": 2},
    {"type": 4, "x": 3, "y": 4, "life": 2},
    {"type": 1, "x": 5, "y": 4, "life": 4, "brickColor": "Green"},
    {"type": 1, "x": 3, "y": 6, "life": 40, "brickColor": "Green"},
    {"type": 80, "x": 0, "y": 1, "life": 1, "interfaceEntity": {"$type": "TriangleTileInfo", "triangleType": "BL"}}
  ]})";

// Everything a withdraw must put back, as text: each brick's whole entry as a level file writes it,
// its life, state, timed states, place and turn; the cannon's balls, life and colours; score, coins,
// goals.
std::string Whole(BrickZone& zone, Character& cannon) {
  std::ostringstream out;
  std::vector<std::string> bricks;
  for (BrickBase* b : zone.AllBricks()) {
    LevelData one;
    one.width = zone.horCellNum;
    BrickData d = b->data;
    d.x = b->posX;
    d.y = b->posY;
    d.life = b->life;
    one.bricks.push_back(std::move(d));
    std::ostringstream s;
    s << LevelJson::Write(one, -1) << " state=" << static_cast<int>(b->state) << " valid=" << b->Valid()
      << " text=" << (b->lifeText ? b->lifeText->text : "") << " shown=" << b->LifeTextVisible()
      << " at=" << b->transform()->position().x << "," << b->transform()->position().y
      << " turn=" << b->transform()->localRotation() << " kind=" << typeid(*b).name();
    for (auto& a : b->stateActions) s << " action=" << typeid(*a).name() << ":" << a->lifeTime << ":" << a->IsDisable;
    bricks.push_back(s.str());
  }
  std::sort(bricks.begin(), bricks.end());
  for (auto& b : bricks) out << b << "\n";
  out << "balls=" << cannon.ballCount << " life=" << cannon.currentLife << " colours=";
  for (BrickColor c : GameBallSession::brickColorList) out << static_cast<int>(c) << ",";
  const auto& score = ScoreController::Instance();
  out << " score=" << score.TotalScore() << " coins=" << score.Coins << " step=" << zone.moveDownStep << " goals=";
  for (auto& g : zone.levelData->levelGoals) out << g.targetProgress << ",";
  return out.str();
}

class WithdrawTest : public SceneFixture {
 protected:
  GamePanelBottom& bottom() { return *scene_.hud->bottom; }
  void Ready() {
    engine().RunUntil([&] { return cannon().State() == ECharacterState::None && !cannon().Moving(); }, 60 * 60, kFrame);
  }
  // Fires and lets the volley fly for `seconds`.
  void FireAndFly(double aim, float seconds) {
    Ready();
    AimGesture::Fire(engine(), cannon(), aim, kFrame);
    ASSERT_TRUE(cannon().IsWorkingStatus());
    engine().RunFrames(static_cast<int>(seconds / kFrame), kFrame);
  }
  void Wallet(int coins) { CurrencyManager::Instance().SetCoins(coins); }
};

TEST_F(WithdrawTest, UndoWithExactly100CoinsPutsTheWholeBoardBackAndPlaysTheTurnAgain) {
  Play(kLevel);
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  Ready();
  zone().GetBrick(5, 4)->AppendStateAction(std::make_unique<FreezeAction>(zone().GetBrick(5, 4), 2));
  ScoreController::Instance().Coins = 7;  // won earlier in this game
  Wallet(100);
  const std::string before = Whole(zone(), cannon());

  FireAndFly(0, 1.2f);
  // During the volley: a coin won on the board, balls from the board and from a video.
  BrickZone::Game().RewardCoins(1, {0, 0, 0});
  cannon().AddBallFromBoard(2);
  cannon().AddBallToOffline(10, true);
  zone().GetBrick(5, 4)->ClearAllAction();
  ASSERT_TRUE(cannon().IsWorkingStatus());
  const std::string during = Whole(zone(), cannon());
  ASSERT_NE(during, before);
  ASSERT_GT(ScoreController::Instance().TotalScore(), 0);
  ASSERT_EQ(zone().GetBrickWithHolderBrick(3, 2), nullptr) << "the shot should have killed the goal zombie";
  ASSERT_TRUE(bottom().FunctionShown());

  EXPECT_EQ(bottom().Function_BackToStart(), GamePanelBottom::Withdraw::Done);
  EXPECT_EQ(CurrencyManager::Instance().Coins(), 0);
  // The video's balls stay; everything else is as it was at the shot.
  cannon().RemoveBallByOffline(10);
  EXPECT_EQ(Whole(zone(), cannon()), before);
  cannon().AddBallToOffline(10, false);

  // The recall ends the volley without a turn: no step down, the same colours, the same board.
  Ready();
  EXPECT_FALSE(bottom().FunctionShown());
  EXPECT_FALSE(MementoManager::HasMemento(cannon()));
  EXPECT_FALSE(MementoManager::HasMemento(zone()));
  EXPECT_FALSE(MementoManager::HasMemento(ScoreController::Instance()));
  cannon().RemoveBallByOffline(10);
  EXPECT_EQ(Whole(zone(), cannon()), before);
  cannon().AddBallToOffline(10, false);
  EXPECT_EQ(bottom().Function_BackToStart(), GamePanelBottom::Withdraw::NotOffered);

  // Killed, withdrawn and killed again, the goal zombie counts once.
  zone().GetBrickWithHolderBrick(3, 2)->OnDie();
  EXPECT_EQ(zone().levelData->levelGoals[0].targetProgress, 1);
}

TEST_F(WithdrawTest, UndoWith99CoinsIsRefusedAndChangesNothing) {
  Play(kLevel);
  std::string tip;
  GamePanelBottom::showTip = [&tip](const std::string& t) { tip = t; };
  Wallet(99);
  FireAndFly(0, 1.2f);
  const std::string during = Whole(zone(), cannon());
  EXPECT_EQ(bottom().Function_BackToStart(), GamePanelBottom::Withdraw::NoCoins);
  GamePanelBottom::showTip = nullptr;
  EXPECT_EQ(tip, "Not enough coins");
  EXPECT_EQ(CurrencyManager::Instance().Coins(), 99);
  EXPECT_EQ(Whole(zone(), cannon()), during);
  EXPECT_TRUE(cannon().IsWorkingStatus());
  // The volley plays out and its turn ends as any other.
  Ready();
  EXPECT_EQ(zone().moveDownStep, 1);
}

TEST_F(WithdrawTest, BricksThatAppearedDuringTheShotGoAndAChainOfDeathsActsOnNothingAfter) {
  // A bomb beside a box holding wood: the bomb's blast lands after its death animation.
  Play(R"({"width": 7, "ballNum": 1, "initBallColors": ["Green", "Green"], "bricks": [
    {"type": 19, "x": 3, "y": 3, "life": 1},
    {"type": 39, "x": 4, "y": 3, "life": 1, "subBrick": {"type": 20, "x": 4, "y": 3, "life": 6}},
    {"type": 1, "x": 0, "y": 7, "life": 40, "brickColor": "Green"}]})");
  Wallet(100);
  Ready();
  const std::string before = Whole(zone(), cannon());
  AimGesture::Fire(engine(), cannon(), 0, kFrame);
  // Until the bomb is hit, then the withdraw before its blast.
  engine().RunUntil([&] { return zone().GetBrick(3, 3) == nullptr; }, 600, kFrame);
  ASSERT_EQ(zone().GetBrick(3, 3), nullptr);
  zone().GetBrick(4, 3)->OnDie();  // the wood it held takes the cell
  ASSERT_NE(zone().GetBrick(4, 3), nullptr);
  ASSERT_EQ(zone().GetBrick(4, 3)->life, 6);
  ASSERT_EQ(bottom().Function_BackToStart(), GamePanelBottom::Withdraw::Done);
  EXPECT_EQ(Whole(zone(), cannon()), before);
  Ready();
  EXPECT_EQ(Whole(zone(), cannon()), before);
  EXPECT_EQ(zone().AllBricks().size(), 3u);
}

TEST_F(WithdrawTest, ReachingExactlyTwoThirdsShowsTheSecondStarAndAnUndoHidesItAgain) {
  Play(kLevel);
  auto& score = ScoreController::Instance();
  GameHud& hud = *scene_.hud;
  score.maxScore = 300;
  struct Case {
    int score;
    bool second, third;
  } cases[] = {{199, false, false}, {200, true, false}, {299, true, false}, {300, true, true}, {200, true, false}};
  for (const Case& c : cases) {
    score.totalScore = c.score;
    engine().RunFrames(1, kFrame);
    EXPECT_TRUE(hud.starShown(0)) << c.score;
    EXPECT_EQ(hud.starShown(1), c.second) << c.score;
    EXPECT_EQ(hud.starShown(2), c.third) << c.score;
    EXPECT_EQ(score.GetStarCount(), c.third ? 3 : c.second ? 2 : 1) << c.score;
  }
  score.totalScore = 150;
  auto snap = score.CreateMemento();
  score.totalScore = 200;
  engine().RunFrames(60, kFrame);
  ASSERT_TRUE(hud.starShown(1));
  ASSERT_EQ(hud.ScoreText(), "200");
  score.ReturnMemento(*snap);
  engine().RunFrames(1, kFrame);
  EXPECT_FALSE(hud.starShown(1));
  EXPECT_EQ(hud.ScoreText(), "150");  // a lower score is shown at once, not rolled
}

TEST_F(WithdrawTest, TheScoreLabelRollsUpToANewScore) {
  Play(kLevel);
  ScoreController::Instance().totalScore = 1000;
  std::vector<std::string> shown;
  for (int i = 0; i < 120 && (shown.empty() || shown.back() != "1000"); ++i) {
    engine().RunFrames(1, kFrame);
    if (shown.empty() || shown.back() != scene_.hud->ScoreText()) shown.push_back(scene_.hud->ScoreText());
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.back(), "1000");
  EXPECT_EQ(shown[1], "330");
}

TEST_F(WithdrawTest, SnapshotsAreTakenAtTheShotAndDroppedAtItsTurnEnd) {
  Play(kLevel);
  Ready();
  AimGesture::Fire(engine(), cannon(), 0, kFrame);
  // The HUD's snapshot and the cannon's own, one for the score.
  EXPECT_EQ(MementoManager::Count(cannon()), 2);
  EXPECT_EQ(MementoManager::Count(zone()), 2);
  EXPECT_EQ(MementoManager::Count(ScoreController::Instance()), 1);
  Ready();
  EXPECT_FALSE(MementoManager::HasMemento(cannon()));
  EXPECT_FALSE(MementoManager::HasMemento(zone()));
  EXPECT_FALSE(MementoManager::HasMemento(ScoreController::Instance()));
}

}  // namespace
