#pragma once
#include <vector>

// Which bonus levels were finished. Kept in memory until saved progress arrives.
class BonusLevelManager {
 public:
  static BonusLevelManager& Instance() {
    static BonusLevelManager m;
    return m;
  }
  std::vector<int> finishBonusLevel;

  bool IsFinishBonusLevel(int level) const {
    for (int l : finishBonusLevel)
      if (l == level) return true;
    return false;
  }
  bool IsBonusLevel(int level) const { return level > 10 && (level - 1) % 10 == 0 && !IsFinishBonusLevel(level); }
  void LevelFinish(int level) {
    if (IsBonusLevel(level)) finishBonusLevel.push_back(level);
  }
};
