#pragma once
#include <optional>
#include <string>

namespace eng {
class Application;
}

// Starts the game in a window: resources, the game scene, and the first game.
class GameLauncher {
 public:
  // levelDir, when given, becomes the stored level folder (already checked to be a folder).
  static void Launch(eng::Application& app, const std::string& assetsOverlay,
                     const std::optional<std::string>& levelDir = std::nullopt);
  // The folder of the sound clips: "sounds" beside the executable (the build writes them there), or
  // BRICKBALL_SOUND_DIR.
  static std::string SoundFolder();
};
