/*
 * Keeps typed values in a map and moves them to and from a JSON file. The constructor calls Load,
 * which reads the file through Decode and, when it is missing or damaged, rebuilds the values from
 * the backup. Setters and deletions change only memory and raise dirty_; Save writes Encode's text
 * and clears the flag only on success. keepOffDisk_ is raised by Load alone and blocks writing for
 * the rest of the object's life.
 */
#include "engine/storage/Preferences.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/CLocaleNumber.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFailures.h"

namespace eng {

namespace {

// A key starting with this byte is hex on disk (a key that is not UTF-8, or one that starts with it).
constexpr char kHexKeyMark = '\0';

std::unique_ptr<Preferences>& InstanceSlot() {
  static std::unique_ptr<Preferences> instance;
  return instance;
}

// Strict UTF-8, as the JSON writer demands: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    // Bounds of the second byte, which depend on the first: after E0 anything under A0 would be an
    // overlong form, after ED anything over 9F a surrogate, and after F4 anything over 8F lies
    // above U+10FFFF. Later bytes use 80 to BF.
    unsigned char lo = 0x80, hi = 0xbf;
    if (c < 0x80) extra = 0;
    else if (c >= 0xc2 && c <= 0xdf) extra = 1;
    else if (c == 0xe0) extra = 2, lo = 0xa0;
    else if (c == 0xed) extra = 2, hi = 0x9f;
    else if (c >= 0xe1 && c <= 0xef) extra = 2;
    else if (c == 0xf0) extra = 3, lo = 0x90;
    else if (c >= 0xf1 && c <= 0xf3) extra = 3;
    else if (c == 0xf4) extra = 3, hi = 0x8f;
    else return false;
    // Refuses a sequence cut off by the end of the text before s[i + k] can run past it: a lone C3
    // needs one more byte, and 1 <= 1.
    if (s.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xbf)) return false;
    }
    i += 1 + extra;
  }
  return true;
}

std::string ToHex(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // Without the cast a negative char would index before the table.
    out += kDigits[static_cast<unsigned char>(c) >> 4];
    out += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return out;
}

// Undoes ToHex and takes only its lower-case digits; an odd length or another character gives
// nullopt. "0a" becomes 0 * 16 + 10, the byte 10.
std::optional<std::string> FromHex(std::string_view hex) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  if (hex.size() % 2) return std::nullopt;
  std::string out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    int a = digit(hex[i]), b = digit(hex[i + 1]);
    if (a < 0 || b < 0) return std::nullopt;
    out += static_cast<char>(a * 16 + b);
  }
  return out;
}

}  // namespace

Preferences::Preferences(std::string filePath) : path_(std::move(filePath)) { Load(); }

Preferences& Preferences::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<Preferences>(DataFolder::PathOf(kFileName));
  return *slot;
}

// References handed out by Instance() dangle after this, so callers must ask for the store again.
void Preferences::ResetInstance() { InstanceSlot().reset(); }

void Preferences::DeleteKey(const std::string& key) {
  // Deleting an absent key leaves dirty_ alone, so it causes no write.
  if (values_.erase(key)) dirty_ = true;
}

void Preferences::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

// Replaces what the key held, whatever its type, and marks the store dirty even when the value is
// the same; the other setters do likewise.
void Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

std::string Preferences::Encode(const Values& values) {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    // Floats travel as text so neither the locale nor a double round trip can change them.
    if (const int* i = std::get_if<int>(&value)) entry["int"] = *i;
    else if (const float* f = std::get_if<float>(&value)) entry["float"] = CLocaleNumber::Format(*f);
    else if (const std::string& text = std::get<std::string>(value); IsUtf8(text)) entry["string"] = text;
    else entry["bytes"] = ToHex(text);
    // A valid key that starts with the mark goes to hex as well, or Decode would take its plain
    // text for hex. A key of the single byte FF is written as the mark and "ff"; an empty key
    // stays plain.
    const bool plainKey = IsUtf8(key) && (key.empty() || key[0] != kHexKeyMark);
    std::string name;
    if (plainKey) {
      name = key;
    } else {
      name.push_back(kHexKeyMark);
      name.append(ToHex(key));
    }
    root[name] = std::move(entry);
  }
  // dump throws on strings that are not UTF-8, which is why such text and keys were turned into
  // hex above.
  return root.dump(1) + "\n";
}

std::optional<Preferences::Values> Preferences::Decode(std::string_view text, int& skipped) {
  skipped = 0;
  // The last argument turns exceptions off: bad JSON comes back as a discarded value.
  nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  Values values;
  for (const auto& [name, entry] : root.items()) {
    std::optional<Value> value;
    std::optional<std::string> key = name;
    if (!name.empty() && name[0] == kHexKeyMark) key = FromHex(std::string_view(name).substr(1));
    if (key && entry.is_object() && entry.size() == 1) {
      if (auto it = entry.find("int"); it != entry.end() && it->is_number_integer()) {
        // A non-negative number is held unsigned and must be compared that way:
        // 18446744073709551615 read as long long would turn into -1 and pass. 3000000000 is over
        // 2147483647, so value stays empty and the entry counts as skipped.
        if (it->is_number_unsigned() ? it->get<unsigned long long>() <= INT32_MAX
                                     : it->get<long long>() >= INT32_MIN && it->get<long long>() <= INT32_MAX)
          value = static_cast<int>(it->get<long long>());
      } else if (auto it = entry.find("float"); it != entry.end() && it->is_string()) {
        if (auto f = CLocaleNumber::ParseFloat(it->get<std::string>())) value = *f;
      } else if (auto it = entry.find("string"); it != entry.end() && it->is_string()) {
        value = it->get<std::string>();
      } else if (auto it = entry.find("bytes"); it != entry.end() && it->is_string()) {
        if (auto bytes = FromHex(it->get<std::string>())) value = std::move(*bytes);
      }
    }
    if (value) values[*key] = std::move(*value);
    else ++skipped;
  }
  return values;
}

bool Preferences::IsSound(std::string_view text) {
  int skipped = 0;
  return Decode(text, skipped) && skipped == 0;
}

bool Preferences::Save() {
  if (!dirty_) return true;
  if (keepOffDisk_) {
    // dirty_ stays set, so each later Save reports again and returns false.
    SaveFailures::Report(path_, "a damaged copy that could not be moved aside is in the way");
    return false;
  }
  if (!AtomicFile::WriteKeepingBackup(path_, Encode(values_), IsSound)) return false;
  dirty_ = false;
  return true;
}

void Preferences::Load() {
  values_.clear();
  dirty_ = false;
  keepOffDisk_ = false;
  const AtomicFile::Contents file = AtomicFile::Load(path_);
  std::optional<Values> readable;
  std::string problem;
  if (file.status == AtomicFile::ReadStatus::Read) {
    int skipped = 0;
    readable = Decode(file.bytes, skipped);
    // A file read whole ends the load here, and the backup is not opened.
    if (readable && skipped == 0) {
      values_ = std::move(*readable);
      return;
    }
    problem = readable ? std::to_string(skipped) + " unreadable entries" : "not a preferences file";
  } else if (file.status == AtomicFile::ReadStatus::Refused) {
    problem = file.problem;
  }
  // Damaged: kept aside for inspection; when it cannot be moved, no save may overwrite it.
  if (!problem.empty() && AtomicFile::MoveAside(path_, problem).empty()) keepOffDisk_ = true;
  // The save before it (also all a crash between the renames of a save leaves), with what the damaged
  // file could still tell on top: those entries are newer.
  const std::string backup = AtomicFile::BackupPathOf(path_);
  const AtomicFile::Contents old = AtomicFile::Load(backup);
  bool recovered = false;
  if (old.status == AtomicFile::ReadStatus::Read) {
    int skipped = 0;
    // The skipped count is not looked at: a partly readable backup still gives the entries it has.
    if (auto values = Decode(old.bytes, skipped)) {
      values_ = std::move(*values);
      recovered = true;
    } else {
      AtomicFile::MoveAside(backup, "not a preferences file");
    }
  } else if (old.status == AtomicFile::ReadStatus::Refused) {
    AtomicFile::MoveAside(backup, old.problem);
  }
  // With a=1 and b=2 in the backup and only a=5 readable in the damaged file, the result is a=5
  // and b=2.
  if (readable)
    for (auto& [key, value] : *readable) values_[key] = std::move(value);
  // dirty_ is still false here, so a Save without a change creates no file.
  if (!recovered && values_.empty()) return;  // nothing to recover: a new player
  if (recovered) std::fprintf(stderr, "warning: %s was missing or damaged; recovered it from %s\n", path_.c_str(), backup.c_str());
  // Put the recovered values on disk at once, so the backup stays the good save it is.
  dirty_ = true;
  // With the damaged file still in place nothing is written, but dirty_ stays set, so the next
  // Save reports the failure.
  if (!keepOffDisk_) Save();
}

}  // namespace eng
