#include "game/framework/storage/PrefsFileStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/CLocaleNumber.h"
#include "engine/storage/DataFolder.h"
#include "game/framework/crypto/Base64.h"
#include "game/framework/crypto/DesCbc.h"

namespace {

constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";

std::unique_ptr<PrefsFileStore>& InstanceSlot() {
  static std::unique_ptr<PrefsFileStore> instance;
  return instance;
}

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

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t extra;
    if (c < 0x80) extra = 0;
    else if (c >= 0xc2 && c <= 0xdf) extra = 1;
    else if (c >= 0xe0 && c <= 0xef) extra = 2;
    else if (c >= 0xf0 && c <= 0xf4) extra = 3;
    else return false;
    if (i + extra >= s.size() && extra > 0) return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += 1 + extra;
  }
  return true;
}

std::optional<bool> ParseBool(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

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

PrefsFileStore& PrefsFileStore::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<PrefsFileStore>(eng::DataFolder::Get(), DefaultCipherKey());
  return *slot;
}

void PrefsFileStore::ResetInstance() { InstanceSlot().reset(); }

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
  for (char& c : device)
    if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20) c = '0';
  device.resize(4, '0');
  return prefix + device;
}

std::string PrefsFileStore::plainPath() const { return folder_ + "/" + kPlainFileName; }
std::string PrefsFileStore::encryptedPath() const { return folder_ + "/" + kEncryptedFileName; }

const PrefsFileStore::Value* PrefsFileStore::Find(const std::string& key) const {
  for (const auto& [k, v] : table_)
    if (k == key) return &v;
  return nullptr;
}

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
  if (it == table_.end()) return;
  table_.erase(it);
  changed_ = true;
}

void PrefsFileStore::DeleteAll() {
  bool removed = eng::AtomicFile::Remove(encryptedPath());
  removed = eng::AtomicFile::Remove(plainPath()) && removed;
  if (removed) keepOffDisk_ = false;
  table_.clear();
  changed_ = true;
}

bool PrefsFileStore::Flush() {
  if (!changed_) return true;
  if (keepOffDisk_) {
    std::fprintf(stderr, "warning: not saving over the unreadable storage file in %s\n", folder_.c_str());
    return false;
  }
  return WriteFile(encryptionEnabled_);
}

bool PrefsFileStore::WriteFile(bool encrypted) {
  std::string text = BuildText(table_);
  const std::string target = encrypted ? encryptedPath() : plainPath();
  const std::string other = encrypted ? plainPath() : encryptedPath();
  std::string bytes = encrypted ? Base64::Encode(DesCbc::Encrypt(text, key_, key_)) : text;
  if (!eng::AtomicFile::Write(target, bytes)) return false;
  // Only after the new file is safely in place does the other one go.
  eng::AtomicFile::Remove(other);
  return true;
}

std::string PrefsFileStore::Escape(const std::string& text) {
  std::string s = text;
  ReplaceAll(s, "\\", "\\\\");
  ReplaceAll(s, ";", "\\;");
  ReplaceAll(s, ":", "\\:");
  return s;
}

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
  static const char* const kNames[] = {"System.String", "System.Int32", "System.Boolean", "System.Single",
                                       "System.Int64"};
  return kNames[value.index()];
}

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

int PrefsFileStore::ParseText(std::string text, Table& table) {
  if (!text.empty() && text.back() == '\n') {
    text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
  }
  int skipped = 0;
  for (const std::string& piece : Split(text, kEntrySeparator, true)) {
    std::vector<std::string> fields = Split(piece, kFieldSeparator, false);
    std::optional<Value> value;
    if (fields.size() >= 3) value = Convert(Unescape(fields[1]), fields[2]);
    if (!value) {
      ++skipped;
      continue;
    }
    std::string key = Unescape(fields[0]);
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

std::optional<std::string> PrefsFileStore::ReadEncrypted() {
  const std::string path = encryptedPath();
  auto raw = eng::AtomicFile::Read(path);
  if (!raw) {
    SetAside(path, "cannot read it");
    return std::nullopt;
  }
  auto cipher = Base64::Decode(*raw);
  std::optional<std::string> text;
  if (cipher) text = DesCbc::Decrypt(*cipher, key_, key_);
  if (!text || !IsValidUtf8(*text)) {
    SetAside(path, cipher ? "cannot decrypt it" : "not Base64 text");
    return std::nullopt;
  }
  return text;
}

void PrefsFileStore::Load() {
  table_.clear();
  std::string source;
  std::optional<std::string> text;
  if (eng::AtomicFile::Exists(encryptedPath())) {
    text = ReadEncrypted();
    if (text) {
      wasReadEncrypted_ = true;
      source = encryptedPath();
    }
  }
  // The plain file is also the fallback when the encrypted one was unreadable and set aside.
  if (!text && eng::AtomicFile::Exists(plainPath())) {
    text = eng::AtomicFile::Read(plainPath());
    source = plainPath();
    if (!text) SetAside(source, "cannot read it");
  }
  if (!text) return;
  Table loaded;
  int skipped = ParseText(std::move(*text), loaded);
  table_ = std::move(loaded);
  if (skipped > 0) {
    // The damaged original is kept aside; what could be read goes back to disk at once, so a restart
    // before the next flush does not lose it.
    SetAside(source, std::to_string(skipped) + " unreadable entries");
    changed_ = true;
    if (!keepOffDisk_ && !table_.empty()) WriteFile(wasReadEncrypted_);
  }
}
