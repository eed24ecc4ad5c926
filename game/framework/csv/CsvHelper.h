#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/framework/csv/BaseTypeConvert.h"
#include "game/framework/csv/CsvError.h"

// The columns a row class can be filled from. A row class T describes itself with
//   static void DescribeCsv(CsvColumns<T>& c) { c.Add("id", &T::id); c.Add("icon", &T::icon, "Icon"); }
// naming each field (and, when the table's column is spelt differently, that column name). Fields
// not added are never written. A std::vector field reads a '|'-separated cell.
template <class T>
class CsvColumns {
 public:
  struct Column {
    std::string name;    // the field's own name
    std::string column;  // the table's column name when it differs, else empty
    std::function<void(T&, const std::string&)> set;
  };

  template <class F>
  void Add(std::string name, F T::*field, std::string column = {}) {
    columns_.push_back({std::move(name), std::move(column), [field](T& row, const std::string& cell) {
                          row.*field = ParseCell<F>(cell);
                        }});
  }
  const std::vector<Column>& columns() const { return columns_; }

  // The column name decides first, then the field's own name.
  const Column* Find(const std::string& header) const {
    for (const auto& c : columns_)
      if (!c.column.empty() && c.column == header) return &c;
    for (const auto& c : columns_)
      if (c.name == header) return &c;
    return nullptr;
  }

 private:
  template <class F>
  static F ParseCell(const std::string& cell);

  std::vector<Column> columns_;
};

// Text helpers of the CSV reader, shared by every row class.
struct CsvText {
  // Splits at every line feed; carriage returns stay part of the line.
  static std::vector<std::string> SplitLines(const std::string& content);
  static std::vector<std::string> Split(const std::string& s, char sep);
  static std::string Trim(const std::string& s);
  // Splits a data row at ',' and joins the pieces of quoted cells back together; throws CsvError
  // for a quoted cell that is never closed.
  static std::vector<std::string> SplitRow(const std::string& line);
  // Every '\' followed by a character becomes that character.
  static std::string Unescape(const std::string& s);
  // Splits an array cell at '|'; "\|" keeps the '|' inside its element. Elements come back unescaped.
  static std::vector<std::string> SplitArray(const std::string& cell);
  static bool IsComment(const std::string& line, char note);
};

template <class T>
template <class F>
F CsvColumns<T>::ParseCell(const std::string& cell) {
  if constexpr (requires(F f) {
                  typename F::value_type;
                  f.push_back(typename F::value_type{});
                } && !std::is_same_v<F, std::string>) {
    using E = typename F::value_type;
    F out;
    if (CsvText::Trim(cell).empty()) return out;  // an empty cell is an empty list, not one default
    for (const std::string& element : CsvText::SplitArray(cell)) out.push_back(CsvConvert<E>::Parse(CsvText::Trim(element)));
    return out;
  } else {
    return CsvConvert<F>::Parse(CsvText::Trim(CsvText::Unescape(cell)));
  }
}

// Reads the game's configuration tables into row objects.
class CsvHelper {
 public:
  // Far beyond any configuration table (a few dozen rows of a few columns), checked before the text
  // is split, so that a hostile table costs little to refuse.
  static constexpr std::size_t kMaxTextBytes = 1u << 20;
  static constexpr std::size_t kMaxLines = 10000;
  static constexpr std::size_t kMaxColumns = 256;
  static constexpr std::size_t kMaxLineBytes = 16384;

  // Comment lines ahead of the header of the last table read.
  static std::vector<std::string>& LastFileTitleNote();

  template <class T>
  static std::vector<T> ReadContent(const std::string& content, char note = '#', const std::string& source = "table");
  // UTF-8 text; a leading byte-order mark is skipped. A missing file, one that is not a regular file
  // or one larger than kMaxTextBytes is an error.
  template <class T>
  static std::vector<T> ReadFile(const std::string& fullName, char note = '#');

  static std::string ReadText(const std::string& fullName);
  // Size, line count and line length of a table's text; throws CsvError naming `source`.
  static void CheckLimits(const std::string& content, const std::string& source);

  // Builds T's column map ahead of the first read (reads build it on demand too).
  template <class... T>
  static void RefectType() {
    (Columns<T>(), ...);
  }

  template <class T>
  static const CsvColumns<T>& Columns() {
    static const CsvColumns<T> columns = [] {
      CsvColumns<T> c;
      T::DescribeCsv(c);
      return c;
    }();
    return columns;
  }
};

template <class T>
std::vector<T> CsvHelper::ReadContent(const std::string& content, char note, const std::string& source) {
  static_assert(std::is_default_constructible_v<T>, "a row class needs a parameterless constructor");
  const CsvColumns<T>& schema = Columns<T>();
  CheckLimits(content, source);
  std::vector<std::string> lines = CsvText::SplitLines(content);
  // A table ending in a line feed has an empty last line: that is the file's end, not a row.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();

  auto& notes = LastFileTitleNote();
  notes.clear();
  std::size_t i = 0;
  while (i < lines.size() && CsvText::IsComment(lines[i], note)) notes.push_back(lines[i++]);
  if (i >= lines.size()) throw CsvError(source + ": no header line");

  const std::vector<std::string> header = CsvText::Split(CsvText::Trim(lines[i]), ',');
  std::vector<const typename CsvColumns<T>::Column*> columns;
  for (const std::string& name : header) {
    const auto* c = schema.Find(name);
    if (!c) throw CsvError(source + ": line " + std::to_string(i + 1) + ": column " + SafeText::Quoted(name) + " matches no field");
    columns.push_back(c);
  }

  std::vector<T> rows;
  for (++i; i < lines.size(); ++i) {
    if (CsvText::IsComment(lines[i], note)) continue;
    const std::string where = source + ": line " + std::to_string(i + 1);
    std::vector<std::string> cells;
    try {
      cells = CsvText::SplitRow(lines[i]);
    } catch (const CsvError& e) {
      throw CsvError(where + ": " + e.what());
    }
    if (cells.size() < columns.size())
      throw CsvError(where + ": " + std::to_string(cells.size()) + " cells, the header has " +
                     std::to_string(columns.size()));
    T row{};
    for (std::size_t c = 0; c < columns.size(); ++c) {
      try {
        columns[c]->set(row, cells[c]);
      } catch (const CsvError& e) {
        throw CsvError(where + ", column " + SafeText::Quoted(header[c]) + ": " + e.what());
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

template <class T>
std::vector<T> CsvHelper::ReadFile(const std::string& fullName, char note) {
  return ReadContent<T>(ReadText(fullName), note, fullName);
}
