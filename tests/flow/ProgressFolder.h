#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/flow/ChallengeManager.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/LevelEndSettlement.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Reg.h"
#include "game/flow/ReviveOffer.h"
#include "game/flow/SavedProgress.h"
#include "game/framework/storage/PrefsFileStore.h"

// A fresh player in a data folder of its own, so no test reads or writes a real profile. Restart()
// drops every store and manager, as a new process would.
class ProgressFolder {
 public:
  ProgressFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "brickball-flow-XXXXXX").string();
    if (mkdtemp(templ.data())) dir = templ;
    setenv(PrefsFileStore::kDeviceIdEnvVar, "1a2b3c", 1);
    SavedProgress::UseDataFolder(dir);
    ResetGlobals();
  }
  ~ProgressFolder() {
    ResetGlobals();
    SavedProgress::UseDataFolder("");
    unsetenv(PrefsFileStore::kDeviceIdEnvVar);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static void Restart() {
    SavedProgress::Reset();
    SavedProgress::Load();
  }
  static void ResetGlobals() {
    Reg::IsTestMode = false;
    LevelManager::currentMaxLevel = 1;
    LevelManager::currentSelectLevel = 1;
    LevelEndSettlement::wonLevel = 0;
    ReviveOffer::answer = nullptr;
    GameEndBanner::Hide();
    GameEndBanner::won = false;
  }
  std::string Path(const std::string& name) const { return dir + "/" + name; }

  std::string dir;
};
