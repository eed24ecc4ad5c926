#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/board/level/LevelItemData.h"
#include "game/meta/LevelRecord.h"

// The best star result of every played level, kept in "LevelRecord.json" in the data folder.
// A level without an entry counts as 3 stars below the highest unlocked level (every such level has
// been won) and as unplayed (0) from it on; entries are kept only where that rule is not enough.
// The file is written atomically after every won level, keeping the save before it as a backup; a
// damaged file (also an empty one beside a backup with results, a folder or a pipe) is moved aside and
// the backup is used with the readable entries of the damaged file on top, or an empty record.
class LevelRecordManager {
 public:
  static constexpr const char* kFileName = "LevelRecord.json";
  static constexpr int kMaxStars = 3;

  static LevelRecordManager& Instance();
  // Drops the instance; the next use loads from disk again (tests, a restart).
  static void ResetInstance();

  // (Re)reads the file; called once at launch. Every other operation loads on first use, so a record
  // made before this call can never save over the file.
  void LoadSavedData();
  // Writes the record now; false when it could not be written (it stays in memory for the next save).
  bool SavePlayedData();

  // Records a won level and saves at once. Returns the stars to pay: only those above the best result
  // so far, never a negative number; a worse result leaves the best one in place. Stars are clamped
  // to 0..3; a level below 1 records nothing.
  int AddNewRecord(int level, int star);
  int AddNewRecord(int level, int star, int currentMaxLevel);

  LevelItemData GetLevelRecord(int level);
  LevelItemData GetLevelRecord(int level, int currentMaxLevel);

  // Forgets every result, in memory and on disk.
  void DataClear();

  const LevelRecord& allData();
  std::string FilePath() const;

  // Reads file text: an empty text is an empty record; nullopt when the text is not a level record.
  // `damaged` counts entries that were dropped or repaired.
  static std::optional<LevelRecord> ParseRecord(const std::string& text, int& damaged);
  // Compact JSON: {"record":[{"Key":n,"Value":{"level":n,"star":s,"levelType":"None"}}, ...]}.
  static std::string ToJson(const LevelRecord& record);
  // A file that ParseRecord reads whole.
  static bool IsSound(std::string_view text);

 private:
  LevelRecordManager() = default;
  void EnsureLoaded();
  int BestStars(int level, int currentMaxLevel) const;

  LevelRecord allData_;
  bool loaded_ = false;
  bool keepOffDisk_ = false;  // a damaged file could not be moved aside: never save over it
};
