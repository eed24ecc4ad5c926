/*
 * Runs a game from set-up to its end, on a board, a cannon and a mode runner that decides the
 * mode's own rules. StartNewGame picks the runner, loads the level and has RefreshGame reset
 * everything for the first turn. From then on the bus drives it: a hit ball starts the speed
 * accelerator, and the fall of the balls either ends the game or moves the board and begins the
 * next turn. The state field ties these paths together, since Stop blocks a second end as well as
 * pause and resume.
 */
#include "game/flow/GameController.h"

#include "game/board/BrickZone.h"
#include "game/cannon/BallSpeciesManager.h"
#include "game/cannon/BallSpeedAccelerator.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameBallSession.h"
#include "game/flow/FlowDialogs.h"
#include "game/flow/GameDirector.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/LevelEndSettlement.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreController.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/Reg.h"
#include "game/framework/GameRandom.h"
#include "game/framework/PlayEffectController.h"
#include "game/framework/SoundHelper.h"
#include "game/meta/GuidePerformer.h"
#include "game/platform/GameAnalytics.h"

void GameController::OnEnable() {
  auto& bus = Reg::EventDispatcher();
  bus.AddEventListener(AppEventType::CHARACTER_HIT_BALL, EventListener(this, &GameController::HitBall), 0);
  bus.AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &GameController::BallsFallDown),
                       -100);
}

// Removal works with freshly built listeners because they compare equal by object and method; the
// priority plays no part.
void GameController::OnDisable() {
  auto& bus = Reg::EventDispatcher();
  bus.RemoveEventListener(AppEventType::CHARACTER_HIT_BALL, EventListener(this, &GameController::HitBall));
  bus.RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &GameController::BallsFallDown));
}

GameMode GameController::CurrentGameMode() const { return GameModeDispatcher::Instance().gameMode; }

void GameController::Startup() {
  if (!character) character = Character::Instance();
  if (!brickZone) brickZone = BrickZone::Instance();
  if (brickZone) brickZone->Startup(character);
  if (BallSpeedAccelerator* accel = ballSpeedAccelerator) accel->Startup(character);
  GameDirector::Instance().Setup(this, character);
}

// The mode must be set before the level is loaded, because LoadLevelData asks the current runner
// for it.
void GameController::StartNewGame(GameMode gameMode, LevelType levelType) {
  GameEndBanner::Hide();
  LevelEndSettlement::NewGame();
  GameModeDispatcher::Instance().SetGameMode(gameMode, levelType);
  levelData = LevelManager::LoadLevelData();
  GameModeDispatcher::Instance().Runner()->OnStartNewGame();
  if (levelData) SoundHelper::GameStart(*levelData);
  else SoundHelper::GameStart();
  // Copied after the load and before RefreshGame, the same point at which GuideCompleteStartGame
  // puts it back, so both set-ups draw the same numbers.
  randomAtSetUp = GameRandom::Generator();
  RefreshGame();
  // Checked only after RefreshGame, which sets Run and unfreezes input and would undo an earlier
  // stop.
  if (!LevelManager::levelLoadError.empty()) {
    // A refused level is never played (an empty board would count as won at once).
    state = State::Stop;
    isWin = false;
    GameDirector::FreezeOperation();
    if (FlowDialogs::levelRefused) FlowDialogs::levelRefused(LevelManager::levelLoadError);
    return;
  }
  GuidePerformer::Instance().HandleBrickGuide(
      levelData, [this] { GuideCompleteStartGame(); },
      [] { GameModeDispatcher::Instance().Runner()->ShowGameStartDialog(); });
  SoundHelper::StopBGM();
}

void GameController::RefreshGame() {
  PlayEffectController::Instance().ClearAllEffect();
  if (BallSpeedAccelerator* accel = ballSpeedAccelerator) accel->Reset();
  if (!character) character = Character::Instance();
  state = State::Run;
  isWin = false;
  if (character) character->StartNewGame(levelData);
  if (brickZone) brickZone->StartNewGame(levelData);
  GameBallSession::NewSession(levelData, colorBoard);
  BallSpeciesManager::Instance().NewSession();
  GameAnalytics::NewBehaviorSession();
  if (character) character->NextTurn();
  ScoreController::Instance().ResetGame();
  Warning(false);
  GameDirector::UnFreezeOperation();
}

// Loads the level afresh because the record is shared and written to during play, then restores
// the generator after that load, so that whatever the load draws does not shift the set-up.
void GameController::GuideCompleteStartGame() {
  levelData = LevelManager::LoadLevelData();
  GameRandom::Generator() = randomAtSetUp;
  RefreshGame();
  GameModeDispatcher::Instance().Runner()->ShowGameStartDialog();
  GuidePerformer::Instance().GuideCompleteStartGame();
}

void GameController::BeginBattle() {
  if (onBattleBegins) onBattleBegins();
  SoundHelper::PlayGameBGM();
}

void GameController::Warning(bool on) { warningShown = on; }

void GameController::HitBall(AppEvent&) {
  if (BallSpeedAccelerator* accel = ballSpeedAccelerator) accel->StartWork();
}

// An interrupted fall only resets the accelerator and informs the guide: the board stays put and
// no turn is counted.
void GameController::BallsFallDown(AppEvent& evt) {
  if (BallSpeedAccelerator* accel = ballSpeedAccelerator) accel->Reset();
  const auto cannonState = evt.GetValue<ECharacterState>();
  if (cannonState != ECharacterState::Interrupt) {
    IGameModeRunner* runner = GameModeDispatcher::Instance().Runner();
    const bool isCleared = brickZone && brickZone->CheckZoneClear();
    runner->OnBallsFallDown(isCleared);
    bool win = false;
    if (runner->CheckGameEnd(false, win)) {
      // GameEnd comes first, so the state is Stop and a win's coins are added by the time the
      // runner's GameOver runs. If the director already ended the game, GameEnd returns at once,
      // yet GameOver is still reached from here.
      GameEnd(win);
      runner->GameOver(win);
    } else {
      if (brickZone) {
        if (runner->IsBricksCanMoveDown()) brickZone->MoveDown(isCleared);
        else brickZone->StandStill();
      }
      NextTurn();
      if (brickZone) brickZone->UpdateBricks();
    }
  }
  GuidePerformer::Instance().HandleBallsFallDownGuide();
}

void GameController::NextTurn() {
  GameBallSession::NextTurn();
  BallSpeciesManager::Instance().NextTurn();
  GameAnalytics::NextTurnBehavior();
  if (character) character->NextTurn();
}

// The first result stands: a later call changes neither isWin nor the coins.
void GameController::GameEnd(bool win) {
  if (state == State::Stop) return;
  state = State::Stop;
  isWin = win;
  if (win) GameWin();
  GameDirector::FreezeOperation();
  GameBallSession::GameEnd();
}

// The bonus joins the coins collected in this game, so 12 become 17, and settlement later credits
// that sum to the wallet.
void GameController::GameWin() { ScoreController::Instance().Coins += 5; }

void GameController::PauseGame(bool pause) {
  if (pause) {
    // A finished game stays finished: pausing it would let the resume set it running again.
    if (state == State::Stop) return;
    state = State::Pause;
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::PAUSE_GAME);
    return;
  }
  // Resuming is refused only after the end; a game already running raises RESUME_GAME again.
  if (state == State::Stop) return;
  state = State::Run;
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::RESUME_GAME);
}

void GameController::Reset() {
  state = State::Run;
  isWin = false;
  if (brickZone) brickZone->ResetBoard(false);
  if (character) character->Clear();
}

// Leaves Stop, which PauseGame cannot do; input is unfrozen separately by the director.
void GameController::Revive() { state = State::Run; }

bool GameController::CheckCharacterLife() const { return character && character->CheckLeftLife(); }
