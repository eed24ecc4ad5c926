#pragma once
#include <optional>
#include <string>

#include "game/framework/csv/CsvHelper.h"

// One row of the props table "CSV/PropModel".
struct PropModel {
  static constexpr const char* kTableName = "PropModel";

  int id = 0;
  std::string name;     // also the analytics name of the prop
  std::string icoPath;  // the drawn icon of its button ("Icons/...")
  std::string des;      // one line for the player
  int unlockLevel = 0;  // locked while the highest unlocked level is below it
  std::string arg;      // a whole number; what it counts depends on the prop

  int GetKey() const { return id; }
  // The argument as a whole number from lo to hi; nothing when it is not one.
  std::optional<int> ArgInt(int lo, int hi) const;

  static void DescribeCsv(CsvColumns<PropModel>& c) {
    c.Add("id", &PropModel::id);
    c.Add("name", &PropModel::name);
    c.Add("icoPath", &PropModel::icoPath);
    c.Add("des", &PropModel::des);
    c.Add("unlockLevel", &PropModel::unlockLevel);
    c.Add("arg", &PropModel::arg);
  }
};
