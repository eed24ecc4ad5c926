/*
 * Plays whole turns in the headless scene and checks what happens when the balls are down and when
 * a game ends. A shot leads to one turn-end event, after which the board steps down a row and the
 * game may be lost. Other tests send that event or call the controller directly, to reach cases a
 * plain shot does not. Once a game has stopped, pausing, resuming or ending it again must leave it
 * stopped.
 */
#include "tests/flow/SceneFixture.h"

#include "game/board/BrickBase.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/ScoreController.h"

namespace {

// Seven columns; a few green zombies high up and a column of wood waiting above the board.
const char* kLevel = R"({"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green"],
  "bricks": [
    {"type": 1, "x": 3, "y": 6, "life": 50, "brickColor": "Green"},
    {"type": 1, "x": 1, "y": 7, "life": 50, "brickColor": "Green"},
    {"type": 20, "x": 5, "y": 9, "life": 5}
  ]})";

// Counts turn-end events and keeps the state carried by the latest one. The listener captures
// this, so the destructor has to remove it before the object is gone.
struct TurnCounter {
  int turnEnds = 0;
  ECharacterState last = ECharacterState::None;
  TurnCounter() {
    Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                            EventListener(this, 1, [this](AppEvent& e) {
                                              ++turnEnds;
                                              last = e.GetValue<ECharacterState>();
                                            }),
                                            -101);
  }
  ~TurnCounter() {
    // Removal goes by the owner pointer and the number 1. The callback plays no part, so an empty
    // one will do.
    Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                               EventListener(this, 1, [](AppEvent&) {}));
  }
};

class TurnLoopTest : public SceneFixture {};

TEST_F(TurnLoopTest, OneTurnEndPerVolleyAndTheBoardStepsDown) {
  TurnCounter counter;
  Play(kLevel);
  // A refused level would leave no board to shoot at, so the test stops here and prints the load
  // error.
  ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  ASSERT_NE(zone().GetBrickWithHolderBrick(3, 6), nullptr);
  ASSERT_TRUE(Shoot(20));
  EXPECT_EQ(counter.turnEnds, 1);
  EXPECT_EQ(counter.last, ECharacterState::WaitTurn);
  EXPECT_EQ(zone().moveDownStep, 1);
  // Every brick moved one row down.
  EXPECT_NE(zone().GetBrickWithHolderBrick(3, 5), nullptr);
  // No other brick of the level is in column 3, so nothing can step into the cell that was left.
  EXPECT_EQ(zone().GetBrickWithHolderBrick(3, 6), nullptr);
  ASSERT_TRUE(Shoot(-20));
  EXPECT_EQ(counter.turnEnds, 2);
  EXPECT_EQ(zone().moveDownStep, 2);
}

TEST_F(TurnLoopTest, InterruptedVolleySkipsTheEndCheckAndTheMove) {
  Play(kLevel);
  // Compared with the value before the event, so the test does not depend on where the count
  // starts.
  const int step = zone().moveDownStep;
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                          ECharacterState::Interrupt);
  // The event is the same one that ends a normal turn; the Interrupt value it carries is what
  // keeps the board in place.
  EXPECT_EQ(zone().moveDownStep, step);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
}

TEST_F(TurnLoopTest, GameEndCountsOnceAndResumeCannotRestartIt) {
  Play(kLevel);
  auto& score = ScoreController::Instance();
  int pauses = 0;
  // Counts RESUME_GAME events, despite the name. It is kept in a variable because the same
  // listener is needed to remove it below, before the captured local goes out of scope.
  auto countPause = EventListener(&pauses, 2, [&pauses](AppEvent&) { ++pauses; });
  Reg::EventDispatcher().AddEventListener(AppEventType::RESUME_GAME, countPause);
  controller().GameEnd(true);
  controller().GameEnd(false);
  // The first result stands: the later GameEnd(false) neither turns the win into a loss nor
  // changes the 5 coins.
  EXPECT_TRUE(controller().isWin);
  EXPECT_EQ(score.Coins, 5);
  // Passing false asks to resume. In a stopped game this must neither change the state nor send
  // the event.
  controller().PauseGame(false);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  EXPECT_EQ(pauses, 0);
  Reg::EventDispatcher().RemoveEventListener(AppEventType::RESUME_GAME, countPause);
}

TEST_F(TurnLoopTest, RefusedLevelIsNeverPlayedNorWon) {
  Play(R"({"width": 7, "ballNum": 3, "bricks": []})");
  EXPECT_FALSE(LevelManager::levelLoadError.empty());
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  // A board without bricks must not pass for one that has been cleared.
  EXPECT_FALSE(controller().isWin);
  Play(R"({"width": 7, "bricks": [ {"type": 1, "x": 2)");
  // This text breaks off inside a brick. Each Play writes a new file, so finding the current path
  // shows that the error belongs to this load and not to the one before.
  EXPECT_NE(LevelManager::levelLoadError.find(levelPath_), std::string::npos) << LevelManager::levelLoadError;
}

TEST_F(TurnLoopTest, ABrickReachingTheBottomLosesTheGame) {
  Play(R"({"width": 7, "ballNum": 1, "initBallColors": ["Red", "Red"],
    "bricks": [ {"type": 1, "x": 0, "y": 1, "life": 99, "brickColor": "Green"} ]})");
  // Red balls cannot hurt the green zombie: after one turn it stands in row 0.
  ASSERT_TRUE(Shoot(0));
  // The brick starts in row 1, and one step down puts it in row 0, which loses. Shoot() still
  // returns true, since it also accepts a stopped game.
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
  EXPECT_FALSE(controller().isWin);
}

}  // namespace

namespace {
TEST_F(TurnLoopTest, PauseAndResumeCannotRestartAFinishedGame) {
  Play(kLevel);
  controller().PauseGame(true);
  EXPECT_EQ(controller().GameState(), GameController::State::Pause);
  controller().PauseGame(false);
  EXPECT_EQ(controller().GameState(), GameController::State::Run);
  controller().GameEnd(false);
  // If this pause took hold, the resume after it would set the finished game running again.
  controller().PauseGame(true);
  controller().PauseGame(false);
  EXPECT_EQ(controller().GameState(), GameController::State::Stop);
}
}  // namespace
