#pragma once
#include "engine/core/Component.h"
#include "game/board/BoardDeps.h"
#include "game/flow/GameModeTypes.h"

// Advances the level's goals as goal bricks die (and steps back when a zombie is summoned). The goal
// records are shared with the level, the mode runner reads them and the HUD only shows them.
class LevelGoalTracker : public eng::Component {
 public:
  LevelDataPtr level;

  void Setup(LevelDataPtr levelData) { level = std::move(levelData); }
  // The first goal of that kind moves by count, kept within [.., targetNum]; other kinds are ignored.
  void UpdateGoals(BrickType type, int count);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGoalCollection(AppEvent& evt);
};
