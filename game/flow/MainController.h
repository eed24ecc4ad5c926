#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/flow/GameModeTypes.h"

class AppEvent;
class GameController;

// Switches between home and game and starts, restarts or leaves games on GO_GAME, RESTART_GAME and
// BACK_HOME. The back key closes the top dialog first; otherwise it leaves the application on the
// home screen and acts as the game screen's back (pause) during a game.
class MainController : public eng::Component {
 public:
  GameController* gameController = nullptr;
  bool isHome = true;
  // Asked to leave the application (back key on the home screen).
  std::function<void()> onQuit;
  // The game screen's own back action (pause), for the back key during a game.
  std::function<void()> onGameBack;

  void Transition(bool backHome) { isHome = backHome; }
  void OnGoGame(AppEvent& evt);
  void OnGameRestart(AppEvent& evt);
  void OnBackHome(AppEvent& evt);
  // The end banner's choices (keys R and N, and its buttons).
  void PlayAgain();
  void PlayNext();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  GameModeInfo CurrentModeInfo() const;
  void StartFromEvent(AppEvent& evt);
  bool listening_ = false;
};
