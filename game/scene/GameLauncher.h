#pragma once
#include <string>

namespace eng {
class Application;
}

// Starts the game in a window: resources, the game scene, and the first game.
class GameLauncher {
 public:
  static void Launch(eng::Application& app, const std::string& assetsOverlay);
};
