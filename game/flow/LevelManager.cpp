#include "game/flow/LevelManager.h"

#include "game/board/level/LevelData.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelSource.h"
#include "game/flow/Reg.h"
#include "game/platform/GameAnalytics.h"

void LevelManager::Init() {
  // Saved progress arrives with the storage layer; until then every run starts at level 1.
  currentMaxLevel = Reg::IsTestMode ? MAX_LEVEL_COUNT : 1;
  currentSelectLevel = currentMaxLevel;
}

void LevelManager::SetSelectLevel(int level) {
  if (level <= MAX_LEVEL_COUNT) currentSelectLevel = level;
}

LevelDataPtr LevelManager::LoadLevelData() {
  IGameModeRunner* runner = GameModeDispatcher::Instance().Runner();
  LevelSource::lastError.clear();
  currentLevelData = runner ? runner->LoadLevel() : nullptr;
  levelLoadError = LevelSource::lastError;
  if (!currentLevelData) {
    if (levelLoadError.empty()) levelLoadError = "no level to play";
    currentLevelData = std::make_shared<LevelData>();
  }
  return currentLevelData;
}

void LevelManager::OnGameWin() {
  if (currentSelectLevel < MAX_LEVEL_COUNT) {
    currentSelectLevel += 1;
    if (currentSelectLevel > currentMaxLevel) currentMaxLevel = currentSelectLevel;
  }
  GameAnalytics::LevelClear(currentSelectLevel);
}
