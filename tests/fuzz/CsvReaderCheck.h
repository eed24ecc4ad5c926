#pragma once
// The game's tables go through CsvHelper. Any text is either a list of rows or a CsvError; nothing
// else may escape the reader, and reading must not touch memory it does not own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/level/BrickColor.h"
#include "game/framework/csv/CsvHelper.h"
#include "game/framework/table/Table.h"
#include "game/meta/prop/PropModel.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzzcheck {

// A row with one field of every kind of cell the converters read.
struct FuzzRow {
  int id = 0;
  std::string name;
  BrickColor color = BrickColor::Red;
  std::vector<std::string> tags;
  std::vector<int> costs;
  std::vector<BrickColor> colors;
  bool enabled = false;
  float scale = 0;
  double weight = 0;
  std::int8_t small = 0;
  std::uint16_t count = 0;
  std::int64_t big = 0;
  std::uint64_t huge = 0;
  char key = 0;

  static void DescribeCsv(CsvColumns<FuzzRow>& c) {
    c.Add("id", &FuzzRow::id);
    c.Add("name", &FuzzRow::name);
    c.Add("color", &FuzzRow::color);
    c.Add("tags", &FuzzRow::tags);
    c.Add("costs", &FuzzRow::costs, "price");
    c.Add("colors", &FuzzRow::colors);
    c.Add("enabled", &FuzzRow::enabled);
    c.Add("scale", &FuzzRow::scale);
    c.Add("weight", &FuzzRow::weight);
    c.Add("small", &FuzzRow::small);
    c.Add("count", &FuzzRow::count);
    c.Add("big", &FuzzRow::big);
    c.Add("huge", &FuzzRow::huge);
    c.Add("key", &FuzzRow::key);
  }
};

inline void CheckCsvReader(std::string_view input) {
  // The first byte picks the comment character, as a caller may.
  if (input.empty()) return;
  const char note = (static_cast<uint8_t>(input[0]) & 1) ? ';' : '#';
  const std::string text(input.substr(1));
  try {
    std::vector<FuzzRow> rows = CsvHelper::ReadContent<FuzzRow>(text, note, "CSV/FuzzRow");
    Require(rows.size() <= text.size() + 1, "no more rows than lines");
  } catch (const CsvError& e) {
    Require(std::string(e.what()).rfind("CSV/FuzzRow", 0) == 0, "a table error names the table", e.what());
  }
  // The same text as the props table the game binds at launch: rows or an error naming the table, and
  // a table that reads indexes every row once.
  try {
    std::vector<PropModel> rows = CsvHelper::ReadContent<PropModel>(text, note, "CSV/PropModel");
    const std::size_t count = rows.size();
    Table<PropModel> table(std::move(rows));
    Require(table.GetAllModel().size() == count, "every row is indexed once");
    for (const PropModel& row : table.Data()) {
      const PropModel* single = table.GetModel(row.GetKey());
      const auto* list = table.GetAllModel(row.GetKey());
      Require((single != nullptr) != (list != nullptr), "a key is single or repeated, not both");
    }
  } catch (const CsvError& e) {
    Require(std::string(e.what()).rfind("CSV/PropModel", 0) == 0, "a props table error names the table", e.what());
  }
  // The cell helpers on their own, as array cells use them.
  for (const std::string& element : CsvText::SplitArray(text))
    Require(element.size() <= text.size(), "elements lie inside their cell");
}

}  // namespace fuzzcheck
