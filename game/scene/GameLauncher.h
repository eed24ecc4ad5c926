#pragma once
#include <string>

namespace eng {
class Application;
}

// Starts the game in a window: resources, the game scene, and the first game.
class GameLauncher {
 public:
  // Removes "--assets DIR" from argv and returns DIR ("" when absent).
  static std::string TakeAssetsOption(int& argc, char** argv);
  static void Launch(eng::Application& app, const std::string& assetsOverlay);
};
