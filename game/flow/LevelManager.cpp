#include "game/flow/LevelManager.h"

#include <algorithm>

#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelSource.h"
#include "game/flow/Reg.h"
#include "game/framework/GameResources.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/platform/GameAnalytics.h"

void LevelManager::Init() {
  const int stored = CPlayerPrefs::GetInt(kMaxLevelKey, Reg::IsTestMode ? MAX_LEVEL_COUNT : 1);
  // A hand-edited or damaged value, or a series shorter than the one it was saved with, must not select
  // a level that does not exist: the highest level there is at or below it. What is stored stays.
  int level = std::clamp(stored, 1, MAX_LEVEL_COUNT);
  while (level > 1 && !LevelSource::Exists("Levels/" + std::to_string(level))) --level;
  currentMaxLevel = level;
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

LevelDataPtr LevelManager::LoadGuideLevel(const std::string& guideKey) {
  // Keys come from the game's own tables; anything that could leave the folder is not one.
  if (guideKey.empty() || guideKey.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos)
    return nullptr;
  const std::string resource = "GuideLevels/" + guideKey;
  if (!GameResources::Text().Exists(resource)) return nullptr;
  LevelDataPtr level = LevelSource::Load(resource);
  if (!level) return nullptr;
  level->levelType = LevelType::Main;
  LevelDataUtils::GenerationGoals(*level);
  LevelDataUtils::CheckZombiesBrickConfig(*level);
  return level;
}

void LevelManager::OnGameWin() {
  if (currentSelectLevel < MAX_LEVEL_COUNT) {
    currentSelectLevel += 1;
    if (currentSelectLevel > currentMaxLevel) {
      currentMaxLevel = currentSelectLevel;
      CPlayerPrefs::SetInt(kMaxLevelKey, currentMaxLevel);
      CPlayerPrefs::Save();
    }
  }
  GameAnalytics::LevelClear(currentSelectLevel);
}
