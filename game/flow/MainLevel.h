#pragma once
#include "game/flow/GameModeTypes.h"

// Ordinary numbered levels: "Levels/" + the selected level.
class MainLevel : public ILevelTypePerformer {
 public:
  LevelDataPtr LoadLevel() override;
  void Revive() override;
  void ShowGameStartDialog() override;
  void ShowReviveDialog(std::function<void()> onFailure) override;
};
