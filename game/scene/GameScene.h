#pragma once

namespace eng {
class Engine;
class GameObject;
class Camera;
}  // namespace eng
class GameController;
class MainController;
class Character;
class BrickZone;
class GameHud;
class AudioController;

// Builds the game scene, the same for the window and for headless runs: camera, play area with the
// cannon, the board, the controllers and the HUD.
struct GameScene {
  eng::GameObject* root = nullptr;
  eng::Camera* camera = nullptr;
  GameController* controller = nullptr;
  MainController* mainController = nullptr;
  Character* character = nullptr;
  BrickZone* brickZone = nullptr;
  GameHud* hud = nullptr;
  AudioController* audio = nullptr;

  static GameScene Build(eng::Engine& engine, bool startAtHome = false);
};
