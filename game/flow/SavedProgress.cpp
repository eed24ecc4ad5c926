/*
 * Drops or loads the player's progress across the stores and managers. After a change of folder
 * Load has to run again, since it is what fills the level selection and the records from the
 * stores.
 */
#include "game/flow/SavedProgress.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFailures.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/ChallengeManager.h"
#include "game/flow/LevelManager.h"
#include "game/framework/storage/PrefsFileStore.h"
#include "game/meta/CurrencyManager.h"
#include "game/meta/GameOptions.h"
#include "game/meta/LevelRecordManager.h"

void SavedProgress::UseDataFolder(const std::string& dir) {
  eng::DataFolder::Set(dir);
  // The folder is set first so that whatever is rebuilt after the reset opens in the new place.
  Reset();
}

void SavedProgress::Reset() {
  eng::SaveFailures::Clear();
  PrefsFileStore::ResetInstance();
  eng::Preferences::ResetInstance();
  CurrencyManager::ResetInstance();
  GameOptions::ResetInstance();
  LevelRecordManager::ResetInstance();
  BonusLevelManager::ResetInstance();
  ChallengeManager::ResetInstance();
}

void SavedProgress::Load() {
  LevelManager::Init();
  LevelRecordManager::Instance().LoadSavedData();
}
