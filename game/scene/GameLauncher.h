#pragma once
#include <string>

namespace eng {
class Application;
}

// Starts the game in a window: resources, the game scene, and the first game.
class GameLauncher {
 public:
  static void Launch(eng::Application& app, const std::string& assetsOverlay);
  // The folder of the sound clips: "sounds" beside the executable (the build writes them there), or
  // BRICKBALL_SOUND_DIR.
  static std::string SoundFolder();
};
