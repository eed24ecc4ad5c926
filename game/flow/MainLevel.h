#pragma once
#include "game/flow/GameModeTypes.h"

// Ordinary numbered levels: "Levels/" + the selected level.
class MainLevel : public ILevelTypePerformer {
 public:
  LevelDataPtr LoadLevel() override;
  void Revive() override;
  void ShowGameStartDialog() override;
  void ShowReviveDialog(std::function<void()> onFailure) override;

 protected:
  // The revive offer with the board's revive as its acceptance.
  static void OfferRevive(std::function<void()> onFailure, bool hideWarning);
};
