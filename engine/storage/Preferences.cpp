#include "engine/storage/Preferences.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/CLocaleNumber.h"
#include "engine/storage/DataFolder.h"

namespace eng {

namespace {
std::unique_ptr<Preferences>& InstanceSlot() {
  static std::unique_ptr<Preferences> instance;
  return instance;
}
}  // namespace

Preferences::Preferences(std::string filePath) : path_(std::move(filePath)) { Load(); }

Preferences& Preferences::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<Preferences>(DataFolder::PathOf(kFileName));
  return *slot;
}

void Preferences::ResetInstance() { InstanceSlot().reset(); }

void Preferences::DeleteKey(const std::string& key) {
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

// File: {"key": {"int": 3}, "key2": {"float": "0.5"}, "key3": {"string": "text"}}. Floats travel as text
// so neither the locale nor a double round trip can change them.
std::string Preferences::ToText() const {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values_) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    if (const int* i = std::get_if<int>(&value)) entry["int"] = *i;
    else if (const float* f = std::get_if<float>(&value)) entry["float"] = CLocaleNumber::Format(*f);
    else entry["string"] = std::get<std::string>(value);
    root[key] = std::move(entry);
  }
  return root.dump(1) + "\n";
}

bool Preferences::Save() {
  if (!dirty_) return true;
  if (keepOffDisk_) {
    std::fprintf(stderr, "warning: not saving over the unreadable %s\n", path_.c_str());
    return false;
  }
  if (!AtomicFile::WriteKeepingBackup(path_, ToText())) return false;
  dirty_ = false;
  return true;
}

// Fills values_ from file text; nullopt when the text is not a preferences file at all, else the
// number of entries that had to be dropped.
std::optional<int> Preferences::Parse(const std::string& text) {
  values_.clear();
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  int skipped = 0;
  for (const auto& [key, entry] : root.items()) {
    std::optional<Value> value;
    if (entry.is_object() && entry.size() == 1) {
      if (auto it = entry.find("int"); it != entry.end() && it->is_number_integer()) {
        long long v = it->get<long long>();
        if (v >= INT32_MIN && v <= INT32_MAX) value = static_cast<int>(v);
      } else if (auto it = entry.find("float"); it != entry.end() && it->is_string()) {
        if (auto f = CLocaleNumber::ParseFloat(it->get<std::string>())) value = *f;
      } else if (auto it = entry.find("string"); it != entry.end() && it->is_string()) {
        value = it->get<std::string>();
      }
    }
    if (value) values_[key] = std::move(*value);
    else ++skipped;
  }
  return skipped;
}

void Preferences::Load() {
  values_.clear();
  dirty_ = false;
  if (auto text = AtomicFile::Read(path_)) {
    std::optional<int> skipped = Parse(*text);
    if (skipped && *skipped == 0) return;
    // When the damaged file cannot be moved, no save may overwrite it.
    std::string why = skipped ? std::to_string(*skipped) + " unreadable entries" : "not a preferences file";
    if (AtomicFile::MoveAside(path_, why).empty()) {
      keepOffDisk_ = true;
      if (!skipped) values_.clear();
      return;
    }
    if (skipped) {
      // What could be read is newer than the backup: put it straight back on disk.
      dirty_ = true;
      Save();
      return;
    }
  } else if (AtomicFile::Exists(path_)) {
    if (AtomicFile::MoveAside(path_, "cannot read it").empty()) {
      keepOffDisk_ = true;
      return;
    }
  }
  // No usable file: fall back to the save before it (also what a crash between the renames leaves).
  const std::string backup = AtomicFile::BackupPathOf(path_);
  auto old = AtomicFile::Read(backup);
  if (!old) return;
  if (!Parse(*old)) {
    values_.clear();
    AtomicFile::MoveAside(backup, "not a preferences file");
    return;
  }
  std::fprintf(stderr, "warning: %s was missing or damaged; using the save before it\n", path_.c_str());
  dirty_ = true;
  Save();
}

}  // namespace eng
