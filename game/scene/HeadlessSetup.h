#pragma once
#include <string>

namespace eng {
class Engine;
}

// The services of a run without a window: the null renderer (which still owns the camera), scripted
// input and the game's text resources with an optional overlay folder searched first.
class HeadlessSetup {
 public:
  // draw: whether frames are still drawn into the null renderer; the simulator does not draw.
  static void Install(eng::Engine& engine, const std::string& assetsOverlay, bool draw = true);
};
