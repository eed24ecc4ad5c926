#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// The engine's typed key-value preferences (int, float, string per key), kept in memory and written
// atomically to one file in the data folder on Save(). A key holds one type; reading it as another type
// gives the caller's default. Every save keeps the one before it as a backup. A damaged file is moved
// aside and the store loads the backup with the readable entries of the damaged file over it (they are
// newer), or starts empty when there is nothing to recover; a damaged file never becomes the backup.
class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";

  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value>;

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
  // stay in memory and the next Save tries again; the failure goes to SaveFailures).
  bool Save();
  const std::string& filePath() const { return path_; }

  // File text: {"key": {"int": 3}, "key2": {"float": "0.5"}, "key3": {"string": "text"}}. Strings and
  // keys that are not UTF-8 are written as hex ({"bytes": "ff00"}, key "\u0000" + hex), so any bytes
  // read back as they were.
  static std::string Encode(const Values& values);
  // The values of file text; nullopt when it is not a preferences file at all. `skipped` counts the
  // entries that had to be dropped. Never throws.
  static std::optional<Values> Decode(std::string_view text, int& skipped);
  // A file that Decode reads whole.
  static bool IsSound(std::string_view text);

 private:
  void Load();

  std::string path_;
  Values values_;
  bool dirty_ = false;
  bool keepOffDisk_ = false;  // an unreadable file could not be moved aside
};

}  // namespace eng
