#pragma once
#include <vector>

// Which bonus levels were finished, kept in the key-value storage under "bonus_level_list".
class BonusLevelManager {
 public:
  static constexpr const char* bonusLevelListKey = "bonus_level_list";

  // Loads the list on first use.
  static BonusLevelManager& Instance();
  // Drops the instance; the next use loads from storage again (a changed data folder, tests).
  static void ResetInstance();

  std::vector<int> finishBonusLevel;

  bool IsFinishBonusLevel(int level) const;
  bool IsBonusLevel(int level) const { return level > 10 && (level - 1) % 10 == 0 && !IsFinishBonusLevel(level); }
  // Marks a bonus position finished and saves the list at once.
  void LevelFinish(int level);

 private:
  BonusLevelManager();
};
