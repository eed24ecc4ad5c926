/*
 * Gives a storage test an empty data folder and a fixed device id, and removes both afterwards.
 * The two preference stores are singletons, so they are dropped before and after each test. Reload
 * drops them mid-test, which makes the next access read what was really written.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFailures.h"
#include "game/framework/storage/PrefsFileStore.h"

// Every storage test runs in its own fresh data folder with a fixed cipher key, never the real profile.
class TempDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string.
    std::string templ = (std::filesystem::temp_directory_path() / "brickball-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir = templ;
    setenv(PrefsFileStore::kDeviceIdEnvVar, "1a2b3c", 1);
    unsetenv(PrefsFileStore::kKeyPrefixEnvVar);
    eng::DataFolder::Set(dir);
    eng::SaveFailures::Clear();
    Reload();
  }
  void TearDown() override {
    PrefsFileStore::ResetInstance();
    eng::Preferences::ResetInstance();
    eng::DataFolder::Set("");
    eng::SaveFailures::Clear();
    unsetenv(PrefsFileStore::kDeviceIdEnvVar);
    // The error_code overload reports a failed removal instead of throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Simulates a restart: the next use loads from disk again.
  static void Reload() {
    PrefsFileStore::ResetInstance();
    eng::Preferences::ResetInstance();
  }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    // Directory iteration has no specified order, so the names are sorted before a test compares
    // them.
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir;
};
