/*
 * Keeps manager singletons and static hooks from leaking between tests that work on real files.
 */
#pragma once
#include <fstream>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "game/flow/LevelManager.h"
#include "game/meta/ConfigController.h"
#include "game/meta/CurrencyManager.h"
#include "game/meta/GameOptions.h"
#include "game/meta/LevelRecordManager.h"
#include "tests/storage/TempDataFolder.h"

// A fresh data folder per test; Restart() drops every store and manager so the next use loads from
// disk, as a new process would.
class MetaDataFolder : public TempDataFolder {
 protected:
  void SetUp() override {
    TempDataFolder::SetUp();
    // Managers left by an earlier test would still hold that test's data.
    ResetManagers();
    LevelManager::currentMaxLevel = 1;
  }
  void TearDown() override {
    ResetManagers();
    // These hooks are static and would outlive the test that set them.
    ConfigController::SetConfigSource(nullptr);
    GameOptions::SetNotificationBridge(nullptr, nullptr);
    LevelManager::currentMaxLevel = 1;
    TempDataFolder::TearDown();
  }
  static void ResetManagers() {
    CurrencyManager::ResetInstance();
    LevelRecordManager::ResetInstance();
    GameOptions::ResetInstance();
  }
  // The stores are reloaded before the managers go, so a manager created afterwards reads the
  // reloaded data. Only the level records are loaded explicitly here.
  static void Restart() {
    Reload();
    ResetManagers();
    LevelRecordManager::Instance().LoadSavedData();
  }
  // Replaces the whole file; binary mode keeps the bytes free of newline translation.
  static void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string RecordFile() const { return Path(LevelRecordManager::kFileName); }
  std::string PrefsFile() const { return Path(eng::Preferences::kFileName); }
};
