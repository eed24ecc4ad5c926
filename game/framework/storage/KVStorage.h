#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/storage/PrefsFileStore.h"

// The game's encrypted key-value store. Values live in memory; they reach the disk only on Flush(), so
// callers that need a value to survive flush right after writing it.
class KVStorage {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Forgets every value, in memory and on disk.
  static void DeleteAll();
  static bool Flush();

  // A non-empty list is stored as "1,2,3"; an empty list deletes the key.
  static void SetIntList(const std::string& key, const std::vector<int>& list);
  // nullopt when the key is absent (or its text is not a list of integers).
  static std::optional<std::vector<int>> GetIntList(const std::string& key);

  static void SetBool(const std::string& key, bool value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  // A missing key gets the default stored under it (and flushed with the next Flush). A key holding a
  // value of another type gives the default and keeps its value.
  static bool GetBool(const std::string& key, bool defaultValue);
  static int GetInt(const std::string& key, int defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  // 0 when missing; nothing is stored.
  static int GetInt(const std::string& key);
  static float GetFloat(const std::string& key);

  // The stored time when present and readable, else the default, else Now().
  static DateTime GetDateTime(const std::string& key, std::optional<DateTime> defaultValue = std::nullopt);
  // nullopt deletes the key.
  static void SetDateTime(const std::string& key, std::optional<DateTime> value);

  // The current time GetDateTime falls back to; the server-time service replaces the system clock here.
  static void SetNowSource(std::function<DateTime()> now);
  static DateTime Now();

 private:
  static PrefsFileStore& Store();
  template <class T>
  static T GetOrStore(const std::string& key, T defaultValue);
  static inline std::function<DateTime()> now_;
};
