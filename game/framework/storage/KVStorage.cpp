/*
 * Puts a typed, static face on the process-wide PrefsFileStore. Each call goes through Store(),
 * which fetches the instance and switches encryption on, and then works on the in-memory table
 * until Flush() writes it out. Lists and times have no type of their own in that table, so
 * StorageCodec turns them into strings first. The getters with a default for bool, int, float and
 * string write that default when the key is missing; the other getters leave the table alone.
 */
#include "game/framework/storage/KVStorage.h"

#include <cstdio>

#include "game/framework/storage/StorageCodec.h"

PrefsFileStore& KVStorage::Store() {
  PrefsFileStore& store = PrefsFileStore::Instance();
  // Set on every access because a store created after ResetInstance() starts with encryption off.
  store.SetEncryptionEnabled(true);
  return store;
}

bool KVStorage::HasKey(const std::string& key) { return Store().HasKey(key); }
void KVStorage::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void KVStorage::DeleteAll() { Store().DeleteAll(); }
bool KVStorage::Flush() { return Store().Flush(); }

void KVStorage::SetIntList(const std::string& key, const std::vector<int>& list) {
  // A stored empty list therefore reads back as nullopt, not as an empty vector.
  if (list.empty()) Store().DeleteKey(key);
  else Store().Set(key, StorageCodec::JoinIntList(list));
}

std::optional<std::vector<int>> KVStorage::GetIntList(const std::string& key) {
  const auto* value = Store().Find(key);
  if (!value) return std::nullopt;
  const auto* text = std::get_if<std::string>(value);
  auto list = text ? StorageCodec::SplitIntList(*text) : std::nullopt;
  if (!list) std::fprintf(stderr, "warning: stored value of \"%s\" is not a list of integers\n", key.c_str());
  return list;
}

void KVStorage::SetBool(const std::string& key, bool value) { Store().Set(key, value); }
void KVStorage::SetInt(const std::string& key, int value) { Store().Set(key, int32_t(value)); }
void KVStorage::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
void KVStorage::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }

// T must be exactly one of the alternatives of PrefsFileStore::Value, which is why GetInt asks for
// int32_t.
template <class T>
T KVStorage::GetOrStore(const std::string& key, T defaultValue) {
  PrefsFileStore& store = Store();
  const auto* value = store.Find(key);
  if (!value) {
    // This marks the store as changed, so even a read can make the next Flush() write the file.
    store.Set(key, defaultValue);
    return defaultValue;
  }
  const T* typed = std::get_if<T>(value);
  return typed ? *typed : defaultValue;
}

bool KVStorage::GetBool(const std::string& key, bool defaultValue) { return GetOrStore<bool>(key, defaultValue); }
int KVStorage::GetInt(const std::string& key, int defaultValue) { return GetOrStore<int32_t>(key, defaultValue); }
float KVStorage::GetFloat(const std::string& key, float defaultValue) { return GetOrStore<float>(key, defaultValue); }
std::string KVStorage::GetString(const std::string& key, const std::string& defaultValue) {
  return GetOrStore<std::string>(key, defaultValue);
}

int KVStorage::GetInt(const std::string& key) {
  const auto* value = Store().Find(key);
  const auto* typed = value ? std::get_if<int32_t>(value) : nullptr;
  return typed ? *typed : 0;
}

float KVStorage::GetFloat(const std::string& key) {
  const auto* value = Store().Find(key);
  const auto* typed = value ? std::get_if<float>(value) : nullptr;
  return typed ? *typed : 0.0f;
}

KVStorage::DateTime KVStorage::GetDateTime(const std::string& key, std::optional<DateTime> defaultValue) {
  // A value of another type or an unreadable text falls through to the default without a warning,
  // and stays stored.
  if (const auto* value = Store().Find(key))
    if (const auto* text = std::get_if<std::string>(value))
      if (auto time = StorageCodec::ParseDateTime(*text)) return *time;
  return defaultValue ? *defaultValue : Now();
}

void KVStorage::SetDateTime(const std::string& key, std::optional<DateTime> value) {
  if (!value) Store().DeleteKey(key);
  else Store().Set(key, StorageCodec::FormatDateTime(*value));
}

void KVStorage::SetNowSource(std::function<DateTime()> now) { now_ = std::move(now); }
KVStorage::DateTime KVStorage::Now() { return now_ ? now_() : std::chrono::system_clock::now(); }
