#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The typed key-value table behind KVStorage, loaded once from the data folder and written back only
// on Flush(). The file is text ("key : value : type" entries joined by " ; "), stored plain or as
// Base64 of the DES-CBC encrypted text. Only one of the two files exists after a flush; each flush keeps
// the file it replaces as "<file>.bak". A damaged file is moved aside and recovered from the backup,
// with the entries it could still tell on top (they are newer).
class PrefsFileStore {
 public:
  using Value = std::variant<std::string, int32_t, bool, float, int64_t>;
  using Table = std::vector<std::pair<std::string, Value>>;  // insertion order is file order

  static constexpr const char* kPlainFileName = "$@MZK#RYUJ$";
  static constexpr const char* kEncryptedFileName = "$P#8-GA@#eodr$";
  // The 4-character start of the cipher key; BRICKBALL_STORAGE_KEY overrides it (4 ASCII characters).
  static constexpr const char* kDefaultKeyPrefix = "Vk7q";
  static constexpr const char* kKeyPrefixEnvVar = "BRICKBALL_STORAGE_KEY";
  // The device part of the key (first 4 characters); BRICKBALL_DEVICE_ID overrides the machine id.
  static constexpr const char* kDeviceIdEnvVar = "BRICKBALL_DEVICE_ID";

  // Loads from `folder` at once. A damaged file is moved aside and recovered as far as the backup allows.
  PrefsFileStore(std::string folder, std::string cipherKey);

  // The process-wide store over eng::DataFolder, created on first use.
  static PrefsFileStore& Instance();
  // Drops the process-wide store without flushing; the next Instance() loads again. For tests.
  static void ResetInstance();
  // Key prefix + first four characters of the device id, 8 ASCII bytes.
  static std::string DefaultCipherKey();

  void SetEncryptionEnabled(bool on) { encryptionEnabled_ = on; }
  bool encryptionEnabled() const { return encryptionEnabled_; }
  bool wasReadEncrypted() const { return wasReadEncrypted_; }
  bool changed() const { return changed_; }
  const Table& table() const { return table_; }
  std::string plainPath() const;
  std::string encryptedPath() const;

  bool HasKey(const std::string& key) const { return Find(key) != nullptr; }
  const Value* Find(const std::string& key) const;
  void Set(const std::string& key, Value value);
  void DeleteKey(const std::string& key);
  // Empties the table and deletes both files; a later Flush writes an empty store, never the old values.
  void DeleteAll();
  // Writes the table when anything was ever written; false when the write failed (then the file on disk
  // is untouched, the values stay in memory and the failure goes to SaveFailures).
  bool Flush();

  static std::string Escape(const std::string& text);
  static std::string Unescape(const std::string& text);
  static std::string ValueText(const Value& value);
  static const char* TypeName(const Value& value);
  static std::string BuildText(const Table& table);
  // Fills `table` from file text; returns the number of entries that were skipped as unreadable. Any
  // bytes are accepted; never throws.
  static int ParseText(std::string text, Table& table);
  // The text held by a file's bytes (decrypted when `encrypted`); nullopt with the reason when there is
  // none.
  std::optional<std::string> TextOf(std::string_view bytes, bool encrypted, std::string& problem) const;

 private:
  struct FileRead {
    std::optional<Table> table;  // nothing when the file gave no entries at all
    int skipped = 0;
    std::string problem;
  };
  void Load();
  FileRead ReadSource(const std::string& path, bool encrypted) const;
  bool WriteFile(bool encrypted);
  void SetAside(const std::string& path, const std::string& reason);

  std::string folder_;
  std::string key_;
  Table table_;
  bool changed_ = false;
  bool encryptionEnabled_ = false;
  bool wasReadEncrypted_ = false;
  bool keepOffDisk_ = false;  // an unreadable file could not be moved aside
};
