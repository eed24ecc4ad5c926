/*
 * Keeps the finished bonus levels in one lazily created object, which reads the stored list when
 * built and writes the whole list back after each addition.
 */
#include "game/flow/BonusLevelManager.h"

#include <algorithm>
#include <memory>

#include "game/framework/storage/KVStorage.h"

namespace {
std::unique_ptr<BonusLevelManager>& Slot() {
  static std::unique_ptr<BonusLevelManager> instance;
  return instance;
}
}  // namespace

BonusLevelManager& BonusLevelManager::Instance() {
  auto& slot = Slot();
  // The constructor is private, so std::make_unique could not call it.
  if (!slot) slot.reset(new BonusLevelManager());
  return *slot;
}

void BonusLevelManager::ResetInstance() { Slot().reset(); }

BonusLevelManager::BonusLevelManager() {
  if (auto list = KVStorage::GetIntList(bonusLevelListKey)) finishBonusLevel = std::move(*list);
}

bool BonusLevelManager::IsFinishBonusLevel(int level) const {
  return std::find(finishBonusLevel.begin(), finishBonusLevel.end(), level) != finishBonusLevel.end();
}

void BonusLevelManager::LevelFinish(int level) {
  // Also false for a level already listed, so a repeated finish adds no duplicate.
  if (!IsBonusLevel(level)) return;
  finishBonusLevel.push_back(level);
  KVStorage::SetIntList(bonusLevelListKey, finishBonusLevel);
  KVStorage::Flush();
}
