/*
 * Keeps an ordered table of typed values in memory and moves it to and from one text file, plain
 * or encrypted. Loading happens in the constructor: bytes become text in TextOf, ParseText turns
 * that into entries, and Load falls back on older files when a newer one is missing or damaged.
 * Saving runs the other way, through BuildText and WriteFile, and only once changed_ is set. Two
 * flags guard the disk: changed_ lets Flush skip an untouched store, and keepOffDisk_ blocks
 * writing while a damaged file could not be moved away.
 */
#include "game/framework/storage/PrefsFileStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/CLocaleNumber.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFailures.h"
#include "game/framework/crypto/Base64.h"
#include "game/framework/crypto/DesCbc.h"

namespace {

// Escape puts a backslash before each ";" and ":", so neither separator can occur inside a key or
// value: "a : b" is stored as "a \: b".
constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";

// Holds a pointer rather than the store itself so that ResetInstance() can destroy it. References
// taken from Instance() earlier dangle after that.
std::unique_ptr<PrefsFileStore>& InstanceSlot() {
  static std::unique_ptr<PrefsFileStore> instance;
  return instance;
}

// The search resumes behind each hit in the old text and never looks at what was inserted, so
// replacing "\" by "\\" ends.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (true) {
    size_t hit = s.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(s, pos, hit - pos);
    out += to;
    pos = hit + from.size();
  }
  out.append(s, pos, std::string::npos);
  s = std::move(out);
}

// With dropEmpty, empty text gives no pieces at all. Fields are split without it, because an empty
// string value must keep its place between key and type.
std::vector<std::string> Split(const std::string& s, std::string_view sep, bool dropEmpty) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (true) {
    size_t hit = s.find(sep, pos);
    std::string piece = s.substr(pos, hit == std::string::npos ? std::string::npos : hit - pos);
    if (!dropEmpty || !piece.empty()) parts.push_back(std::move(piece));
    if (hit == std::string::npos) return parts;
    pos = hit + sep.size();
  }
}

std::optional<bool> ParseBool(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// The names must match those of TypeName. An unknown type or unparsable text gives nullopt, which
// ParseText counts as a skipped entry and Load treats as damage.
std::optional<PrefsFileStore::Value> Convert(const std::string& text, const std::string& type) {
  if (type == "System.String") return PrefsFileStore::Value(text);
  if (type == "System.Int32") {
    if (auto v = eng::CLocaleNumber::ParseInt(text)) return PrefsFileStore::Value(int32_t(*v));
  } else if (type == "System.Int64") {
    if (auto v = eng::CLocaleNumber::ParseInt64(text)) return PrefsFileStore::Value(int64_t(*v));
  } else if (type == "System.Single") {
    if (auto v = eng::CLocaleNumber::ParseFloat(text)) return PrefsFileStore::Value(*v);
  } else if (type == "System.Boolean") {
    if (auto v = ParseBool(text)) return PrefsFileStore::Value(*v);
  }
  return std::nullopt;
}

// The environment variable wins, then the first file with a non-blank id. An empty result is fine,
// since DefaultCipherKey pads it.
std::string DeviceId() {
  if (const char* env = std::getenv(PrefsFileStore::kDeviceIdEnvVar); env && *env) return env;
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
    if (auto text = eng::AtomicFile::Read(file)) {
      std::string id = *text;
      while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
      if (!id.empty()) return id;
    }
  return "";
}

}  // namespace

PrefsFileStore::PrefsFileStore(std::string folder, std::string cipherKey)
    : folder_(std::move(folder)), key_(std::move(cipherKey)) {
  Load();
}

// Folder and key are read once, at creation; a later change of the environment has no effect until
// ResetInstance().
PrefsFileStore& PrefsFileStore::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<PrefsFileStore>(eng::DataFolder::Get(), DefaultCipherKey());
  return *slot;
}

void PrefsFileStore::ResetInstance() { InstanceSlot().reset(); }

// The result has to stay the same between runs on a device, or the encrypted file written earlier
// can no longer be read.
std::string PrefsFileStore::DefaultCipherKey() {
  std::string prefix = kDefaultKeyPrefix;
  if (const char* env = std::getenv(kKeyPrefixEnvVar); env && *env) {
    std::string value = env;
    bool ascii = std::all_of(value.begin(), value.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
    if (value.size() == 4 && ascii) prefix = value;
    else std::fprintf(stderr, "warning: %s must be 4 ASCII characters; using the built-in key\n", kKeyPrefixEnvVar);
  }
  // A device without an id of four characters gets the missing ones as '0', so the key is always 8 bytes.
  std::string device = DeviceId().substr(0, 4);
  // Control and non-ASCII bytes become '0' to keep the key ASCII: a device part of "a", tab, "b"
  // ends up as "a0b0" after the padding below.
  for (char& c : device)
    if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20) c = '0';
  device.resize(4, '0');
  return prefix + device;
}

std::string PrefsFileStore::plainPath() const { return folder_ + "/" + kPlainFileName; }
std::string PrefsFileStore::encryptedPath() const { return folder_ + "/" + kEncryptedFileName; }

// The pointer leads into table_, so it is good only until the next change of the table; adding a
// key may move all entries.
const PrefsFileStore::Value* PrefsFileStore::Find(const std::string& key) const {
  for (const auto& [k, v] : table_)
    if (k == key) return &v;
  return nullptr;
}

// An existing key keeps its place in the file order but may change its type. Setting an equal
// value still counts as a change.
void PrefsFileStore::Set(const std::string& key, Value value) {
  changed_ = true;
  for (auto& [k, v] : table_)
    if (k == key) {
      v = std::move(value);
      return;
    }
  table_.emplace_back(key, std::move(value));
}

void PrefsFileStore::DeleteKey(const std::string& key) {
  auto it = std::find_if(table_.begin(), table_.end(), [&](const auto& e) { return e.first == key; });
  // Deleting an absent key is not a change and causes no write.
  if (it == table_.end()) return;
  table_.erase(it);
  changed_ = true;
}

void PrefsFileStore::DeleteAll() {
  // The backups go too, or a later load would bring the old values back from them.
  bool removed = true;
  // Remove is called before its result is combined with the earlier ones, so one failure does not
  // stop the remaining deletions.
  for (const std::string& path : {encryptedPath(), plainPath(), eng::AtomicFile::BackupPathOf(encryptedPath()),
                                  eng::AtomicFile::BackupPathOf(plainPath())})
    removed = eng::AtomicFile::Remove(path) && removed;
  // The block on writing is lifted only when all four removals succeeded, since otherwise the
  // damaged file may still be there.
  if (removed) keepOffDisk_ = false;
  table_.clear();
  changed_ = true;
}

bool PrefsFileStore::Flush() {
  // Nothing sets changed_ back to false, so after the first change every Flush writes the whole
  // table again.
  if (!changed_) return true;
  if (keepOffDisk_) {
    eng::SaveFailures::Report(encryptionEnabled_ ? encryptedPath() : plainPath(),
                              "a damaged copy that could not be moved aside is in the way");
    return false;
  }
  return WriteFile(encryptionEnabled_);
}

bool PrefsFileStore::WriteFile(bool encrypted) {
  std::string text = BuildText(table_);
  const std::string target = encrypted ? encryptedPath() : plainPath();
  const std::string other = encrypted ? plainPath() : encryptedPath();
  // Decryption in TextOf passes the same key_ for both arguments; the two calls must change
  // together.
  std::string bytes = encrypted ? Base64::Encode(DesCbc::Encrypt(text, key_, key_)) : text;
  // Judges the bytes of an old file: it passes only when it decodes in the format being written
  // and every entry parses.
  auto sound = [this, encrypted](std::string_view old) {
    std::string problem;
    auto oldText = TextOf(old, encrypted, problem);
    Table table;
    return oldText && ParseText(std::move(*oldText), table) == 0;
  };
  if (!eng::AtomicFile::WriteKeepingBackup(target, bytes, sound)) return false;
  // Only after the new file is safely in place does the other one go.
  eng::AtomicFile::Remove(other);
  return true;
}

std::string PrefsFileStore::Escape(const std::string& text) {
  std::string s = text;
  // Backslashes go first. Done last, this step would also double the ones added for ";" and ":",
  // turning ";" into "\\;", which would not read back as ";".
  ReplaceAll(s, "\\", "\\\\");
  ReplaceAll(s, ";", "\\;");
  ReplaceAll(s, ":", "\\:");
  return s;
}

// Undoes Escape: "a\;b" becomes "a;b" and "\\" becomes "\". Every ";" and ":" in escaped text has
// its own backslash, which the first two steps remove.
std::string PrefsFileStore::Unescape(const std::string& text) {
  std::string s = text;
  ReplaceAll(s, "\\;", ";");
  ReplaceAll(s, "\\:", ":");
  ReplaceAll(s, "\\\\", "\\");
  return s;
}

std::string PrefsFileStore::ValueText(const Value& value) {
  struct Visitor {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(float v) const { return eng::CLocaleNumber::Format(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
  };
  return std::visit(Visitor{}, value);
}

const char* PrefsFileStore::TypeName(const Value& value) {
  // Indexed by the variant's position, so the order must follow the alternatives of Value: int32_t
  // is second there and "System.Int32" is second here.
  static const char* const kNames[] = {"System.String", "System.Int32", "System.Boolean", "System.Single",
                                       "System.Int64"};
  return kNames[value.index()];
}

// An int coins of 50 and a string name of "a;b" give "coins : 50 : System.Int32 ; name : a\;b :
// System.String".
std::string PrefsFileStore::BuildText(const Table& table) {
  std::string text;
  for (size_t i = 0; i < table.size(); ++i) {
    if (i) text += kEntrySeparator;
    text += Escape(table[i].first);
    text += kFieldSeparator;
    text += Escape(ValueText(table[i].second));
    text += kFieldSeparator;
    text += TypeName(table[i].second);
  }
  return text;
}

// Adds to `table` without clearing it, and drops one trailing line break, which BuildText never
// writes.
int PrefsFileStore::ParseText(std::string text, Table& table) {
  if (!text.empty() && text.back() == '\n') {
    text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
  }
  int skipped = 0;
  for (const std::string& piece : Split(text, kEntrySeparator, true)) {
    std::vector<std::string> fields = Split(piece, kFieldSeparator, false);
    std::optional<Value> value;
    // Fewer than three fields make the entry unreadable; fields after the third are ignored.
    if (fields.size() >= 3) value = Convert(Unescape(fields[1]), fields[2]);
    if (!value) {
      ++skipped;
      continue;
    }
    std::string key = Unescape(fields[0]);
    // For a key that occurs twice the last value wins, in the place of the first.
    auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == key; });
    if (it != table.end()) it->second = std::move(*value);
    else table.emplace_back(std::move(key), std::move(*value));
  }
  return skipped;
}

void PrefsFileStore::SetAside(const std::string& path, const std::string& reason) {
  // When the damaged file cannot be moved, no flush may overwrite it.
  if (eng::AtomicFile::MoveAside(path, reason).empty()) keepOffDisk_ = true;
}

std::optional<std::string> PrefsFileStore::TextOf(std::string_view bytes, bool encrypted, std::string& problem) const {
  if (!encrypted) return std::string(bytes);
  auto cipher = Base64::Decode(bytes);
  if (!cipher) {
    problem = "not Base64 text";
    return std::nullopt;
  }
  // Any bytes are accepted as text: what a flush wrote must always read back.
  auto text = DesCbc::Decrypt(*cipher, key_, key_);
  if (!text) problem = "cannot decrypt it";
  return text;
}

PrefsFileStore::FileRead PrefsFileStore::ReadSource(const std::string& path, bool encrypted) const {
  FileRead read;
  const eng::AtomicFile::Contents file = eng::AtomicFile::Load(path);
  // A missing file gives no table, no skipped entries and an empty problem.
  if (file.status == eng::AtomicFile::ReadStatus::Missing) return read;
  if (file.status == eng::AtomicFile::ReadStatus::Refused) {
    read.problem = file.problem;
    return read;
  }
  auto text = TextOf(file.bytes, encrypted, read.problem);
  if (!text) return read;
  Table table;
  read.skipped = ParseText(std::move(*text), table);
  if (read.skipped > 0) read.problem = std::to_string(read.skipped) + " unreadable entries";
  // A file of nothing but damage has nothing to give.
  if (read.skipped == 0 || !table.empty()) read.table = std::move(table);
  return read;
}

// Tries the two main files first and returns at the first intact one. Otherwise it takes the first
// later source with any entries and lays the damaged file's readable entries over it.
void PrefsFileStore::Load() {
  table_.clear();
  struct Source {
    std::string path;
    bool encrypted;
  };
  // Newest first: the encrypted file, the plain one it replaced, then their backups.
  const Source sources[] = {{encryptedPath(), true},
                            {plainPath(), false},
                            {eng::AtomicFile::BackupPathOf(encryptedPath()), true},
                            {eng::AtomicFile::BackupPathOf(plainPath()), false}};
  size_t next = 0;
  std::optional<Table> readable;  // what a damaged file could still tell
  bool damaged = false;
  // Recovery has to pick the format itself, because Load runs in the constructor, before anyone
  // can call SetEncryptionEnabled.
  bool writeEncrypted = false;
  for (; next < 2; ++next) {
    if (!eng::AtomicFile::Exists(sources[next].path)) continue;
    FileRead read = ReadSource(sources[next].path, sources[next].encrypted);
    if (read.table && read.skipped == 0) {
      table_ = std::move(*read.table);
      wasReadEncrypted_ = sources[next].encrypted;
      return;
    }
    // Damaged: kept aside for inspection, and recovered from the files after it.
    SetAside(sources[next].path, read.problem);
    readable = std::move(read.table);
    damaged = true;
    writeEncrypted = sources[next].encrypted;
    // The search below goes on from the next source, so a damaged encrypted file is followed by
    // the plain one and then by the backups.
    ++next;
    break;
  }
  std::string recoveredFrom;
  // Stops at the first source that gives a table, even one with some entries skipped.
  for (; next < std::size(sources) && recoveredFrom.empty(); ++next) {
    if (!eng::AtomicFile::Exists(sources[next].path)) continue;
    FileRead read = ReadSource(sources[next].path, sources[next].encrypted);
    if (read.table) {
      table_ = std::move(*read.table);
      recoveredFrom = sources[next].path;
      // After damage the damaged file's format is kept; when both main files were just missing,
      // the backup's format is used.
      if (!damaged) writeEncrypted = sources[next].encrypted;
    } else {
      eng::AtomicFile::MoveAside(sources[next].path, read.problem);
    }
  }
  // The damaged file's readable entries are newer than any backup.
  if (readable)
    for (auto& entry : *readable) {
      const auto& key = entry.first;
      // If the damaged file still told coins = 50 and the backup has coins = 40 and lives = 3, the
      // result is coins = 50 and lives = 3.
      auto it = std::find_if(table_.begin(), table_.end(), [&](const auto& e) { return e.first == key; });
      if (it != table_.end()) it->second = std::move(entry.second);
      else table_.emplace_back(key, std::move(entry.second));
    }
  // With nothing recovered changed_ stays false, so a fresh store creates no file until something
  // is set.
  if (recoveredFrom.empty() && table_.empty()) return;
  if (!recoveredFrom.empty())
    std::fprintf(stderr, "warning: the key-value storage in %s was missing or damaged; recovered it from %s\n",
                 folder_.c_str(), recoveredFrom.c_str());
  // On disk again at once, so a restart before the next flush keeps what was recovered.
  changed_ = true;
  // The result is not needed here: changed_ stays true, so the next Flush writes the table again
  // in the format chosen by then.
  if (!keepOffDisk_) WriteFile(writeEncrypted);
}
