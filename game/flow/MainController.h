#pragma once
#include <functional>

#include "engine/core/Component.h"

class AppEvent;
class GameController;

// Switches between home and game and starts, restarts or leaves games on GO_GAME, RESTART_GAME and
// BACK_HOME. Until the home screen exists, the game panel is always shown.
class MainController : public eng::Component {
 public:
  GameController* gameController = nullptr;
  bool isHome = true;
  // Asked to leave the application (back key on the home screen).
  std::function<void()> onQuit;

  void Transition(bool backHome) { isHome = backHome; }
  void OnGoGame(AppEvent& evt);
  void OnGameRestart(AppEvent& evt);
  void OnBackHome(AppEvent& evt);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartFromEvent(AppEvent& evt);
  bool listening_ = false;
};
