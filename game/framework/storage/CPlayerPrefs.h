#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Typed values in the engine's preferences store (eng::Preferences). Reads never store anything; Save()
// writes the store to disk.
class CPlayerPrefs {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // Adds to the stored int (or stores `value` when missing), clamped to the int range.
  static void AddInt(const std::string& key, int value);

  // Stored as the int 1 or 0; only exactly 1 reads as true.
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static void SetBool(const std::string& key, bool value);

  static void SetIntList(const std::string& key, const std::vector<int>& list);
  static std::optional<std::vector<int>> GetIntList(const std::string& key);
  // The stored time when present and readable, else the default, else KVStorage::Now().
  static DateTime GetDateTime(const std::string& key, std::optional<DateTime> defaultValue = std::nullopt);
  static void SetDateTime(const std::string& key, std::optional<DateTime> value);

  static bool Save();
};
