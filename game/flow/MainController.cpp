#include "game/flow/MainController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/board/BrickZone.h"
#include "game/board/RollArrowGenerator.h"
#include "game/board/IBoardGame.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/LevelEndSettlement.h"
#include "game/flow/Reg.h"
#include "game/meta/AppRewardAd.h"
#include "game/meta/CurrencyManager.h"
#include "game/ui/dialog/Dialog.h"

namespace {
constexpr int kKeyR = 'r';
constexpr int kKeyN = 'n';
constexpr int kKeyA = 'a';
constexpr int kKeyW = 'w';
constexpr int kKeyC = 'c';
}  // namespace

void MainController::Start() {
  auto& bus = Reg::EventDispatcher();
  bus.AddEventListener(AppEventType::BACK_HOME, EventListener(this, &MainController::OnBackHome), 0);
  bus.AddEventListener(AppEventType::GO_GAME, EventListener(this, &MainController::OnGoGame), 0);
  bus.AddEventListener(AppEventType::RESTART_GAME, EventListener(this, &MainController::OnGameRestart), 0);
  listening_ = true;
  if (!gameController) gameController = GameController::Instance();
  if (gameController) gameController->Startup();
}

void MainController::OnDestroy() {
  if (!listening_) return;
  auto& bus = Reg::EventDispatcher();
  bus.RemoveEventListener(AppEventType::BACK_HOME, EventListener(this, &MainController::OnBackHome));
  bus.RemoveEventListener(AppEventType::GO_GAME, EventListener(this, &MainController::OnGoGame));
  bus.RemoveEventListener(AppEventType::RESTART_GAME, EventListener(this, &MainController::OnGameRestart));
}

void MainController::StartFromEvent(AppEvent& evt) {
  GameMode mode = GameMode::Main;
  LevelType type = LevelType::None;
  if (const GameModeInfo* info = evt.ValuePtr<GameModeInfo>()) {
    mode = info->gameMode;
    type = info->levelType;
  }
  if (gameController) gameController->StartNewGame(mode, type);
}

void MainController::OnGoGame(AppEvent& evt) {
  Transition(false);
  StartFromEvent(evt);
  AppRewardAd::LoadAd(AdViewIDType::Revive);
  AppRewardAd::LoadAd(AdViewIDType::AddBall);
}

void MainController::OnGameRestart(AppEvent& evt) { StartFromEvent(evt); }

void MainController::OnBackHome(AppEvent&) {
  Transition(true);
  if (gameController) gameController->Reset();
}

void MainController::Update() {
  eng::Input* input = eng::Engine::Current()->Get<eng::Input>();
  if (!input) return;
  if (input->BackPressed()) {
    if (Dialog::TryCloseDialog()) return;
    if (isHome) {
      if (onQuit) onQuit();
    } else if (onGameBack) {
      onGameBack();
    }
    return;
  }
  // A testing aid: coins on key A, only in test mode.
  if (Reg::IsTestMode && input->KeyPressed(kKeyA))
    CurrencyManager::Instance().Add(CurrencyType::Coin, 10000, VirtualEarnOrigin::None);
  // The roll arrows over the board on key W, only in test mode (nothing else in the game shows them).
  if (Reg::IsTestMode && !isHome && input->KeyPressed(kKeyW))
    if (BrickZone* zone = BrickZone::Instance(); zone && zone->rollArrowGenerator) zone->rollArrowGenerator->CreateRollArrows(*zone);
  // A coin won on the board on key C (it flies from the board's middle into the in-level counter).
  if (Reg::IsTestMode && !isHome && input->KeyPressed(kKeyC)) BrickZone::Game().RewardCoins(1, {0, 0, 0});
  // The end banner's keys (where no end dialogs are installed): R plays again, N goes on after a win.
  if (isHome || !GameEndBanner::shown) return;
  if (input->KeyPressed(kKeyR)) {
    PlayAgain();
  } else if (input->KeyPressed(kKeyN)) {
    PlayNext();
  }
}

GameModeInfo MainController::CurrentModeInfo() const {
  return GameModeInfo{gameController ? gameController->CurrentGameMode() : GameMode::Main, LevelType::None};
}

void MainController::PlayAgain() {
  // A win has already moved the selection on: play again means the level just won.
  if (GameEndBanner::shown && GameEndBanner::won) LevelEndSettlement::SelectWonLevelAgain();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::RESTART_GAME, CurrentModeInfo());
}

void MainController::PlayNext() {
  if (!GameEndBanner::shown || !GameEndBanner::won) return;
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::RESTART_GAME, CurrentModeInfo());
}
