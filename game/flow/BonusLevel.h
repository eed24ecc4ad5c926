#pragma once
#include "game/flow/GameModeTypes.h"

// The extra level offered once before levels 11, 21, 31, ...; it cannot be lost.
class BonusLevel : public ILevelTypePerformer {
 public:
  static int CalculateRewardCoins(int coinsNum) { return coinsNum; }
  // "BonusLevels/" + this: one bonus file per ten levels, the last one shared by the levels above.
  static int FileNumber(int level);
  LevelDataPtr LoadLevel() override;
  void Revive() override {}
  void ShowGameStartDialog() override;
  void ShowReviveDialog(std::function<void()> onFailure) override;
};
