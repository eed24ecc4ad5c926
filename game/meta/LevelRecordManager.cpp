#include "game/meta/LevelRecordManager.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFailures.h"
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

// The texts that say "no record" without being one: nothing at all, null, or a null list.
bool IsNoRecord(const std::string& text) {
  if (IsBlank(text)) return true;
  Json root = Json::parse(text, nullptr, false);
  if (root.is_null()) return true;
  if (!root.is_object()) return false;
  auto list = root.find("record");
  return list != root.end() && list->is_null();
}

bool HoldsResults(const std::string& backup) {
  auto text = AtomicFile::Read(backup);
  int damaged = 0;
  auto record = text ? LevelRecordManager::ParseRecord(*text, damaged) : std::nullopt;
  return record && !record->record.empty();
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

bool LevelRecordManager::IsSound(std::string_view text) {
  int damaged = 0;
  return ParseRecord(std::string(text), damaged) && damaged == 0;
}

void LevelRecordManager::LoadSavedData() {
  allData_ = LevelRecord{};
  loaded_ = true;
  keepOffDisk_ = false;
  const std::string path = FilePath();
  const std::string backup = AtomicFile::BackupPathOf(path);
  const AtomicFile::Contents file = AtomicFile::Load(path);
  std::optional<LevelRecord> readable;  // what a damaged file could still tell
  std::string problem;
  if (file.status == AtomicFile::ReadStatus::Read) {
    int damaged = 0;
    readable = ParseRecord(file.bytes, damaged);
    if (readable && damaged == 0) {
      // An empty record is what the file says when nothing was ever saved; beside a backup that holds
      // results it is a file that lost them.
      const bool emptyBesideBackup = readable->record.empty() && IsNoRecord(file.bytes) && HoldsResults(backup);
      if (!emptyBesideBackup) {
        allData_ = std::move(*readable);
        return;
      }
      problem = "empty, while its backup holds results";
    } else {
      problem = readable ? std::to_string(damaged) + " damaged entries" : "not a level record";
    }
  } else if (file.status == AtomicFile::ReadStatus::Refused) {
    problem = file.problem;
  }
  // Damaged: kept aside for inspection; when it cannot be moved, no save may overwrite it.
  if (!problem.empty() && AtomicFile::MoveAside(path, problem).empty()) keepOffDisk_ = true;
  // The save before it (also all a crash between the renames of a save leaves), with the entries the
  // damaged file could still tell on top: they are newer.
  bool recovered = false;
  const AtomicFile::Contents old = AtomicFile::Load(backup);
  if (old.status == AtomicFile::ReadStatus::Read) {
    int damaged = 0;
    if (auto record = ParseRecord(old.bytes, damaged)) {
      allData_ = std::move(*record);
      recovered = true;
    } else {
      AtomicFile::MoveAside(backup, "not a level record");
    }
  } else if (old.status == AtomicFile::ReadStatus::Refused) {
    AtomicFile::MoveAside(backup, old.problem);
  }
  if (readable)
    for (auto& [level, item] : readable->record) allData_.record[level] = item;
  if (!recovered && allData_.record.empty()) return;
  if (recovered) std::fprintf(stderr, "warning: %s was missing or damaged; recovered it from %s\n", path.c_str(), backup.c_str());
  // On disk again at once, so the backup stays the good save it is.
  if (!keepOffDisk_) SavePlayedData();
}

void LevelRecordManager::EnsureLoaded() {
  if (!loaded_) LoadSavedData();
}

bool LevelRecordManager::SavePlayedData() {
  EnsureLoaded();
  if (keepOffDisk_) {
    eng::SaveFailures::Report(FilePath(), "a damaged copy that could not be moved aside is in the way");
    return false;
  }
  return AtomicFile::WriteKeepingBackup(FilePath(), ToJson(allData_), IsSound);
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
  // The backup goes first: a crash in between must not leave an emptied file beside old results. The
  // file then holds an empty record, which reads as no record without looking like a damaged file.
  const std::string path = FilePath();
  AtomicFile::Remove(AtomicFile::BackupPathOf(path));
  if (AtomicFile::Exists(path)) AtomicFile::Write(path, ToJson(allData_));
}

const LevelRecord& LevelRecordManager::allData() {
  EnsureLoaded();
  return allData_;
}
