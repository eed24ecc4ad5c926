#pragma once
#include <string>

// Where the player's progress lives and how a run picks it up: the data folder, the stores over it and
// the managers that read them on first use.
class SavedProgress {
 public:
  // Moves every store to `dir` ("" for the automatic choice): the stores and the managers that cached
  // values are dropped, so the next use reads the new folder.
  static void UseDataFolder(const std::string& dir);
  // Drops the stores and managers without moving them (unsaved values are lost, as in a new process),
  // and forgets the saves that failed.
  static void Reset();
  // Reads the progress a game starts from: the unlocked level (selected) and the level records.
  static void Load();
};
