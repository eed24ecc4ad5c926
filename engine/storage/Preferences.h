#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// The engine's typed key-value preferences (int, float, string per key), kept in memory and written
// atomically to one file in the data folder on Save(). A key holds one type; reading it as another type
// gives the caller's default. Every save keeps the one before it as a backup; an unreadable file is moved
// aside and the store loads that backup, or starts empty when there is none.
class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";

  explicit Preferences(std::string filePath);

  // The process-wide store in DataFolder::Get(), loaded on first use.
  static Preferences& Instance();
  // Drops the process-wide store (unsaved values are lost); the next Instance() loads again from the
  // current data folder. For tests and for a changed data folder.
  static void ResetInstance();

  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  // Writes the file when something changed since the last save; false when the write failed (the values
  // stay in memory and the next Save tries again).
  bool Save();
  const std::string& filePath() const { return path_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  std::optional<int> Parse(const std::string& text);
  std::string ToText() const;

  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool keepOffDisk_ = false;  // an unreadable file could not be moved aside
};

}  // namespace eng
