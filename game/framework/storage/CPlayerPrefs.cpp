/*
 * Typed access to the shared preferences store. Numbers and strings pass straight through, while
 * booleans are kept as ints, and lists and times as text made by StorageCodec. An empty list or
 * time removes its key, so absence stands for no value.
 */
#include "game/framework/storage/CPlayerPrefs.h"

#include <climits>
#include <cstdio>

#include "engine/storage/Preferences.h"
#include "game/framework/storage/KVStorage.h"
#include "game/framework/storage/StorageCodec.h"

namespace {
eng::Preferences& Prefs() { return eng::Preferences::Instance(); }
}  // namespace

bool CPlayerPrefs::HasKey(const std::string& key) { return Prefs().HasKey(key); }
void CPlayerPrefs::DeleteKey(const std::string& key) { Prefs().DeleteKey(key); }
void CPlayerPrefs::DeleteAll() { Prefs().DeleteAll(); }

int CPlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Prefs().GetInt(key, defaultValue); }
float CPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Prefs().GetFloat(key, defaultValue);
}
std::string CPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Prefs().GetString(key, defaultValue);
}
void CPlayerPrefs::SetInt(const std::string& key, int value) { Prefs().SetInt(key, value); }
void CPlayerPrefs::SetFloat(const std::string& key, float value) { Prefs().SetFloat(key, value); }
void CPlayerPrefs::SetString(const std::string& key, const std::string& value) { Prefs().SetString(key, value); }

void CPlayerPrefs::AddInt(const std::string& key, int value) {
  // The sum is made in a wider type because int overflow is undefined; INT_MAX plus 1 stays
  // INT_MAX. A missing key counts as 0.
  long long sum = static_cast<long long>(HasKey(key) ? GetInt(key, 0) : 0) + value;
  if (sum > INT_MAX) sum = INT_MAX;
  if (sum < INT_MIN) sum = INT_MIN;
  SetInt(key, static_cast<int>(sum));
}

bool CPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
  // Only a stored 1 is true: a stored 2 reads as false even when the default is true.
  return HasKey(key) ? GetInt(key, 0) == 1 : defaultValue;
}
void CPlayerPrefs::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

void CPlayerPrefs::SetIntList(const std::string& key, const std::vector<int>& list) {
  // An empty list therefore reads back as nullopt, not as an empty vector.
  if (list.empty()) DeleteKey(key);
  else SetString(key, StorageCodec::JoinIntList(list));
}

std::optional<std::vector<int>> CPlayerPrefs::GetIntList(const std::string& key) {
  if (!HasKey(key)) return std::nullopt;
  // Text that does not parse gives nullopt, as a missing key does, but with a warning.
  auto list = StorageCodec::SplitIntList(GetString(key, ""));
  if (!list) std::fprintf(stderr, "warning: stored value of \"%s\" is not a list of integers\n", key.c_str());
  return list;
}

CPlayerPrefs::DateTime CPlayerPrefs::GetDateTime(const std::string& key, std::optional<DateTime> defaultValue) {
  if (HasKey(key))
    if (auto time = StorageCodec::ParseDateTime(GetString(key, ""))) return *time;
  // Reached for a missing key and for unreadable text alike; the current time is used only when
  // the caller gave no default.
  return defaultValue ? *defaultValue : KVStorage::Now();
}

void CPlayerPrefs::SetDateTime(const std::string& key, std::optional<DateTime> value) {
  if (!value) DeleteKey(key);
  else SetString(key, StorageCodec::FormatDateTime(*value));
}

// No setter above calls this, so the caller decides when to save and gets the result.
bool CPlayerPrefs::Save() { return Prefs().Save(); }
