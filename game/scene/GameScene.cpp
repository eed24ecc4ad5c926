#include "game/scene/GameScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ButtonFeedback.h"
#include "game/board/BrickZone.h"
#include "game/board/GameBrickAssetManager.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/PlayAreaBuilder.h"
#include "game/flow/GameController.h"
#include "game/flow/MainController.h"
#include "game/flow/memento/MementoManager.h"
#include "game/framework/Palette.h"
#include "game/framework/audio/AudioController.h"
#include "game/scene/GameEffects.h"
#include "game/scene/SceneBoardGame.h"
#include "game/scene/SceneColorBoard.h"
#include "game/ui/GameHud.h"
#include "game/meta/guide/GuideController.h"
#include "game/ui/anim/ButtonDownEffect.h"

GameScene GameScene::Build(eng::Engine& engine, bool startAtHome) {
  static SceneBoardGame boardGame;
  GameScene s;
  if (eng::Renderer* r = eng::Renderer::Current()) {
    r->SetClearColor(Palette::Background);
    eng::Camera& cam = r->camera();
    cam.orthographicSize = 5.0f;
    cam.position = {0, 0};
    // The play area plus a little margin stays whole on any portrait window.
    cam.minVisibleWidth = GameAreaUtils::kDefaultSize.x + 0.6f;
    s.camera = &cam;
  }
  GameAreaUtils::Reset();
  s.root = eng::GameObject::Create("GameScene");
  // Every button squashes and sounds when pressed.
  engine.Emplace<eng::ButtonFeedback>()->onStart = [](eng::Button& b) { ButtonDownEffect::InstallFor(b); };
  // The game's sound, heard through the engine's Audio service (silent without a device).
  s.audio = eng::GameObject::Create("AudioController", s.root->transform())->AddComponent<AudioController>();

  PlayAreaBuilder::PlayArea area = PlayAreaBuilder::Build(s.root);
  s.character = area.character;

  GameBrickAssetManager::Instance().OnInit();
  GameEffects::Register();
  eng::GameObject* board = eng::GameObject::Create("BrickZone", s.root->transform());
  BrickZone::SetGame(&boardGame);
  s.brickZone = board->AddComponent<BrickZone>();

  eng::GameObject* control = eng::GameObject::Create("GameController", s.root->transform());
  s.controller = control->AddComponent<GameController>();
  s.controller->character = s.character;
  s.controller->brickZone = s.brickZone;
  s.controller->ballSpeedAccelerator = area.accelerator;
  static SceneColorBoard colorBoard(nullptr);
  colorBoard = SceneColorBoard(s.brickZone);
  s.controller->colorBoard = &colorBoard;
  s.mainController = control->AddComponent<MainController>();
  s.mainController->gameController = s.controller;

  // A window opens on the home view; headless runs start their games directly.
  s.mainController->isHome = startAtHome;
  s.hud = GameHud::Build(s.root, s.controller, s.mainController);
  GameHud* hud = s.hud;
  s.mainController->onGameBack = [hud] { hud->OnPauseClick(); };
  // The one-time hints: pending ones wait for the battle to begin; the aiming overlay sits on the HUD.
  auto* guides = eng::GameObject::Create("GuideController", s.root->transform())->AddComponent<GuideController>();
  guides->operateParent = hud->transform();
  GameController::onBattleBegins = [weak = eng::Weak<GameHud>(hud)] {
    if (GameHud* h = weak.get()) h->TryTriggerGuide();
  };
  // After the HUD's snapshots of the shot, the cannon photographs itself and the board once more.
  Character::onShotSnapshot = [](Character* c) {
    if (c) MementoManager::Memento(*c);
    if (BrickZone* zone = BrickZone::Instance()) MementoManager::Memento(*zone);
  };
  (void)engine;
  return s;
}
