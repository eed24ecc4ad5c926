#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/BoardDeps.h"

// The brick templates (registered in the brick pool under their template names) and the brick
// display colours.
class GameBrickAssetManager {
 public:
  static GameBrickAssetManager& Instance();

  // Template names this table provides.
  std::vector<std::string> gameBricks;
  // Display colour per BrickColor code - 1.
  std::vector<eng::Color> brickColors;

  // Registers every template in the pool (once per engine; safe to call again).
  void OnInit();
  eng::Color GetBrickColor(BrickColor color) const;
  void PreLoad() {}

 private:
  GameBrickAssetManager();
};
