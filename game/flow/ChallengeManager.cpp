/*
 * Holds the state of one challenge run and its stored bests. BeginGame opens a run, LevelWon and
 * RunLost move or end it, and SaveBest has to come before either, since both change the level it
 * compares.
 */
#include "game/flow/ChallengeManager.h"

#include <algorithm>
#include <memory>

#include "game/framework/storage/KVStorage.h"

namespace {
std::unique_ptr<ChallengeManager>& Slot() {
  static std::unique_ptr<ChallengeManager> instance;
  return instance;
}
}  // namespace

ChallengeManager& ChallengeManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<ChallengeManager>();
  return *slot;
}

void ChallengeManager::ResetInstance() { Slot().reset(); }

void ChallengeManager::BeginGame() {
  // A run still going keeps its level and total.
  if (!isEnd) return;
  isEnd = false;
  totalScore = 0;
  level = 1;
  lostLevel = 0;
}

int ChallengeManager::Best() { return KVStorage::GetInt(Pref_Challenge_Best); }

void ChallengeManager::SaveBest() {
  if (level <= Best()) return;
  KVStorage::SetInt(Pref_Challenge_Best, level);
  KVStorage::Flush();
}

int ChallengeManager::BestScore() { return KVStorage::GetInt(Pref_Challenge_Best_Score); }

void ChallengeManager::SaveBestScore() {
  if (totalScore <= BestScore()) return;
  KVStorage::SetInt(Pref_Challenge_Best_Score, totalScore);
  KVStorage::Flush();
}

// Lost on level 3: level is 1 but lostLevel gives 3. After winning level 5, level is 6 and clamps
// to 5.
int ChallengeManager::Stage() const { return std::clamp(isEnd && lostLevel > 0 ? lostLevel : level, 1, Max_Level); }

void ChallengeManager::LevelWon() {
  level += 1;
  if (level > Max_Level) isEnd = true;
}

void ChallengeManager::RunLost() {
  // Copied first, because the next line overwrites it.
  lostLevel = level;
  level = 1;
  isEnd = true;
}
