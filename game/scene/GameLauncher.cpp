#include "game/scene/GameLauncher.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/GameModeTypes.h"
#include "game/flow/SavedProgress.h"
#include "game/flow/MainController.h"
#include "game/flow/Reg.h"
#include "game/framework/GameResources.h"
#include "game/framework/SoundHelper.h"
#include "game/scene/GameScene.h"
#include "game/ui/dialogs/WindowFlowDialogs.h"
#include "game/ui/guide/BrickGuideDialog.h"
#include "game/ui/home/LevelEditorSetting.h"

std::string GameLauncher::SoundFolder() {
  if (const char* dir = std::getenv("BRICKBALL_SOUND_DIR"); dir && *dir) return dir;
  std::string base;
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  return (std::filesystem::path(base) / "sounds").string();
}

void GameLauncher::Launch(eng::Application& app, const std::string& assetsOverlay,
                          const std::optional<std::string>& levelDir) {
  GameResources::Text().SetOverlay(assetsOverlay);
  // Test mode (all levels open, the testing keys) is for developers and testers only.
  if (const char* t = std::getenv("BRICKBALL_TEST_MODE")) Reg::IsTestMode = std::string(t) == "1";
  // The level editor's folder first: which levels exist decides the highest one unlocked.
  std::string error;
  if (levelDir ? !LevelEditorSetting::SetLevelFileDir(*levelDir, error) : !LevelEditorSetting::Apply(error))
    std::fprintf(stderr, "brickball: %s\n", error.c_str());
  SavedProgress::Load();
  // A window sounds through the device when one opens; headless runs, and machines without one, stay
  // silent (the game goes on the same).
  SoundHelper::Reset();
  if (!app.options().headless) eng::Engine::Service<eng::Audio>().Open(SoundFolder());
  WindowFlowDialogs::Install();
  BrickGuideDialog::InstallPopup();
  GameScene scene = GameScene::Build(app.engine(), true);
  scene.mainController->onQuit = [&app] { app.Quit(); };
  app.onPause = [](bool paused) {
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(),
                                            paused ? AppEventType::GAME_SCREEN_LEAVE : AppEventType::GAME_SCREEN_BACK);
  };
  // The first frame runs the controllers' start; the home view then offers the games.
  app.engine().Frame(0);
}
