#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/board/BrickZone.h"
#include "game/cannon/Character.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"
#include "game/flow/Reg.h"
#include "game/framework/GameRandom.h"
#include "game/framework/GameResources.h"
#include "game/scene/GameScene.h"
#include "game/scene/HeadlessSetup.h"
#include "game/sim/AimGesture.h"
#include "tests/flow/ProgressFolder.h"

// The whole game scene, headless, with a level given as JSON text.
class SceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    progress_ = std::make_unique<ProgressFolder>();
    engine_ = std::make_unique<eng::Engine>();
    HeadlessSetup::Install(*engine_, "");
    GameRandom::Seed(1);
    scene_ = GameScene::Build(*engine_);
    engine_->RunFrames(1, kFrame);
  }
  void TearDown() override {
    LevelSource::overrideFile.clear();
    std::error_code ec;
    if (!levelPath_.empty()) std::filesystem::remove(levelPath_, ec);
    engine_.reset();
    GameResources::Text().SetOverlay("");
    progress_.reset();
  }

  // Starts a main-mode game on this level text, played as main level `number`.
  void Play(const std::string& json, int number = 1) {
    std::error_code ec;
    if (!levelPath_.empty()) std::filesystem::remove(levelPath_, ec);
    levelPath_ = (std::filesystem::temp_directory_path() /
                  ("bb_scene_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++) + ".json"))
                     .string();
    std::ofstream(levelPath_) << json;
    LevelSource::overrideFile = levelPath_;
    LevelManager::SetSelectLevel(number);
    controller().StartNewGame(GameMode::Main, LevelType::Main);
    engine_->RunFrames(1, kFrame);
  }

  // Aims like a player: a press at the aimed point, held, released there. Returns once the cannon is
  // ready again or maxFrames passed.
  bool Shoot(double degreesFromUp, int maxFrames = 60 * 120) {
    engine_->RunUntil([&] { return cannon().State() == ECharacterState::None && !cannon().Moving(); }, maxFrames, kFrame);
    AimGesture::Fire(*engine_, cannon(), degreesFromUp, kFrame);
    // Ready for the next shot, or the game is over (the cannon then stays where it is).
    return engine_->RunUntil(
        [&] {
          return controller().GameState() == GameController::State::Stop ||
                 (cannon().State() == ECharacterState::None && !cannon().Moving());
        },
        maxFrames, kFrame);
  }

  GameController& controller() { return *scene_.controller; }
  Character& cannon() { return *scene_.character; }
  BrickZone& zone() { return *scene_.brickZone; }
  eng::Engine& engine() { return *engine_; }

  std::unique_ptr<ProgressFolder> progress_;
  std::unique_ptr<eng::Engine> engine_;
  GameScene scene_;
  std::string levelPath_;
  static inline int counter_ = 0;
};
