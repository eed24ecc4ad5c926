#pragma once
#include <string>

#include "game/board/BrickBase.h"
#include "tests/flow/SceneFixture.h"

// A level of seven columns with `balls` balls of `colour`; a green zombie of 500 life at the top of
// column keeperX keeps it going (none for a negative column); `extra` adds the entries under test
// (JSON objects, with or without a leading comma).
inline std::string KeptLevel(std::string extra, int balls, const std::string& colour, int keeperX) {
  std::string bricks;
  if (keeperX >= 0)
    bricks = R"({"type": 1, "x": )" + std::to_string(keeperX) + R"(, "y": 7, "life": 500, "brickColor": "Green"})";
  if (!extra.empty() && extra[0] == ',' && bricks.empty()) extra.erase(0, 1);
  if (!extra.empty() && extra[0] != ',' && !bricks.empty()) bricks += ", ";
  const std::string ball = '"' + colour + '"';
  return R"({"width": 7, "ballNum": )" + std::to_string(balls) + R"(, "initBallColors": [)" + ball + ", " + ball +
         ", " + ball + R"(], "bricks": [)" + bricks + extra + "]}";
}

// The whole game scene for the board's kinds, with the board's cells at hand.
class BoardSceneFixture : public SceneFixture {
 protected:
  // Plays the level text, which must load.
  void PlayLevel(const std::string& json) {
    Play(json);
    ASSERT_TRUE(LevelManager::levelLoadError.empty()) << LevelManager::levelLoadError;
  }
  // The brick in a cell: the one standing in a holder rather than the holder.
  BrickBase* At(int x, int y) { return zone().GetBrickWithHolderBrick(x, y); }
  // Plays frames until the cannon stands ready to aim; false when it is not within maxFrames.
  bool WaitForCannon(int maxFrames = 600) {
    return engine().RunUntil([&] { return cannon().State() == ECharacterState::None && !cannon().Moving(); }, maxFrames,
                             kFrame);
  }
};
