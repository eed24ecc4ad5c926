#include "game/meta/LevelRecordManager.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/framework/EnumInfo.h"
#include "game/flow/LevelManager.h"

namespace {

using eng::AtomicFile;
using Json = nlohmann::ordered_json;

std::unique_ptr<LevelRecordManager>& Slot() {
  static std::unique_ptr<LevelRecordManager> instance;
  return instance;
}

// By name as written, or by number; anything else is None.
LevelType LevelTypeOf(const Json& value) {
  std::optional<LevelType> type;
  if (value.is_string()) type = EnumFromName<LevelType>(value.get<std::string>());
  else if (value.is_number_integer()) type = EnumFromCode<LevelType>(value.get<long long>());
  return type.value_or(LevelType::None);
}

std::optional<long long> IntegerOf(const Json& object, const char* member) {
  auto it = object.find(member);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<long long>();
}

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

LevelRecordManager& LevelRecordManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new LevelRecordManager());
  return *slot;
}

void LevelRecordManager::ResetInstance() { Slot().reset(); }

std::string LevelRecordManager::FilePath() const { return eng::DataFolder::PathOf(kFileName); }

std::optional<LevelRecord> LevelRecordManager::ParseRecord(const std::string& text, int& damaged) {
  damaged = 0;
  LevelRecord result;
  if (IsBlank(text)) return result;
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) return std::nullopt;
  if (root.is_null()) return result;
  if (!root.is_object()) return std::nullopt;
  auto list = root.find("record");
  if (list == root.end()) return std::nullopt;
  if (list->is_null()) return result;
  if (!list->is_array()) return std::nullopt;
  for (const Json& entry : *list) {
    if (!entry.is_object()) {
      ++damaged;
      continue;
    }
    auto key = IntegerOf(entry, "Key");
    auto value = entry.find("Value");
    if (!key || *key < 1 || *key > INT_MAX || value == entry.end() || !value->is_object()) {
      ++damaged;
      continue;
    }
    auto star = IntegerOf(*value, "star");
    if (!star) {
      ++damaged;
      continue;
    }
    auto level = IntegerOf(*value, "level");
    if (*star < 0 || *star > kMaxStars || (level && *level != *key)) ++damaged;
    LevelItemData item;
    item.level = static_cast<int>(*key);
    item.star = static_cast<int>(std::clamp<long long>(*star, 0, kMaxStars));
    if (auto type = value->find("levelType"); type != value->end()) item.levelType = LevelTypeOf(*type);
    // A level listed twice keeps its better result.
    auto [it, added] = result.record.emplace(item.level, item);
    if (!added) {
      ++damaged;
      it->second.star = std::max(it->second.star, item.star);
    }
  }
  return result;
}

std::string LevelRecordManager::ToJson(const LevelRecord& record) {
  Json list = Json::array();
  for (const auto& [level, item] : record.record) {
    Json value = Json::object();
    value["level"] = level;
    value["star"] = item.star;
    value["levelType"] = std::string(EnumName(item.levelType));
    Json entry = Json::object();
    entry["Key"] = level;
    entry["Value"] = std::move(value);
    list.push_back(std::move(entry));
  }
  Json root = Json::object();
  root["record"] = std::move(list);
  return root.dump();
}

void LevelRecordManager::LoadSavedData() {
  allData_ = LevelRecord{};
  loaded_ = true;
  keepOffDisk_ = false;
  const std::string path = FilePath();
  int damaged = 0;
  if (auto text = AtomicFile::Read(path)) {
    std::optional<LevelRecord> record = ParseRecord(*text, damaged);
    if (record && damaged == 0) {
      allData_ = std::move(*record);
      return;
    }
    std::string why = record ? std::to_string(damaged) + " damaged entries" : "not a level record";
    if (AtomicFile::MoveAside(path, why).empty()) {
      keepOffDisk_ = true;
      if (record) allData_ = std::move(*record);
      return;
    }
    if (record) {
      // What could be read is newer than the backup: put it straight back on disk.
      allData_ = std::move(*record);
      SavePlayedData();
      return;
    }
  } else if (AtomicFile::Exists(path)) {
    if (AtomicFile::MoveAside(path, "cannot read it").empty()) {
      keepOffDisk_ = true;
      return;
    }
  }
  // No usable file: the save before it (also what a crash between the renames of a save leaves).
  const std::string backup = AtomicFile::BackupPathOf(path);
  auto old = AtomicFile::Read(backup);
  if (!old) return;
  std::optional<LevelRecord> record = ParseRecord(*old, damaged);
  if (!record) {
    AtomicFile::MoveAside(backup, "not a level record");
    return;
  }
  std::fprintf(stderr, "warning: %s was missing or damaged; using the save before it\n", path.c_str());
  allData_ = std::move(*record);
  SavePlayedData();
}

void LevelRecordManager::EnsureLoaded() {
  if (!loaded_) LoadSavedData();
}

bool LevelRecordManager::SavePlayedData() {
  EnsureLoaded();
  if (keepOffDisk_) {
    std::fprintf(stderr, "warning: not saving over the unreadable %s\n", FilePath().c_str());
    return false;
  }
  return AtomicFile::WriteKeepingBackup(FilePath(), ToJson(allData_));
}

int LevelRecordManager::BestStars(int level, int currentMaxLevel) const {
  auto it = allData_.record.find(level);
  if (it != allData_.record.end()) return it->second.star;
  return level < currentMaxLevel ? kMaxStars : 0;
}

int LevelRecordManager::AddNewRecord(int level, int star) {
  return AddNewRecord(level, star, LevelManager::currentMaxLevel);
}

int LevelRecordManager::AddNewRecord(int level, int star, int currentMaxLevel) {
  EnsureLoaded();
  if (level < 1) return 0;
  star = std::clamp(star, 0, kMaxStars);
  const int best = BestStars(level, currentMaxLevel);
  const int gain = std::max(0, star - best);
  const int newBest = std::max(best, star);
  if (newBest == kMaxStars && level < currentMaxLevel) {
    allData_.record.erase(level);  // implied by the unlocked levels
  } else {
    LevelItemData& item = allData_.record[level];
    item.level = level;
    item.star = newBest;
  }
  SavePlayedData();
  return gain;
}

LevelItemData LevelRecordManager::GetLevelRecord(int level) {
  return GetLevelRecord(level, LevelManager::currentMaxLevel);
}

LevelItemData LevelRecordManager::GetLevelRecord(int level, int currentMaxLevel) {
  EnsureLoaded();
  auto it = allData_.record.find(level);
  if (it != allData_.record.end()) return it->second;
  LevelItemData item;
  item.level = level;
  item.star = BestStars(level, currentMaxLevel);
  return item;
}

void LevelRecordManager::DataClear() {
  EnsureLoaded();
  allData_ = LevelRecord{};
  if (keepOffDisk_) return;
  const std::string path = FilePath();
  if (AtomicFile::Exists(path)) AtomicFile::Write(path, "");
  AtomicFile::Remove(AtomicFile::BackupPathOf(path));
}

const LevelRecord& LevelRecordManager::allData() {
  EnsureLoaded();
  return allData_;
}
