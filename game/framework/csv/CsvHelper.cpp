/*
 * Loads table text, enforces size limits and cuts the text into lines, cells and list items. Split
 * does the plain cutting; SplitRow and SplitArray then rejoin pieces that were cut at a quoted
 * comma or an escaped bar. Unusable input raises CsvError.
 */
#include "game/framework/csv/CsvHelper.h"

#include <utility>

#include "engine/storage/FileAccess.h"

std::vector<std::string>& CsvHelper::LastFileTitleNote() {
  static std::vector<std::string> notes;
  return notes;
}

std::string CsvHelper::ReadText(const std::string& fullName) {
  std::string error;
  auto read = eng::FileAccess::ReadFile(fullName, error, kMaxTextBytes);
  if (!read) throw CsvError(error);
  std::string text = std::move(*read);
  // Removes a UTF-8 byte order mark, which would otherwise become part of the first cell.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

void CsvHelper::CheckLimits(const std::string& content, const std::string& source) {
  if (content.size() > kMaxTextBytes)
    throw CsvError(source + ": larger than " + std::to_string(kMaxTextBytes) + " bytes");
  std::size_t lines = 1, lineStart = 0, commas = 0;
  // Runs one step past the end so that a last line without a newline is checked too.
  for (std::size_t i = 0; i <= content.size(); ++i) {
    if (i < content.size() && content[i] != '\n') {
      commas += content[i] == ',';
      continue;
    }
    if (i - lineStart > kMaxLineBytes)
      throw CsvError(source + ": line " + std::to_string(lines) + " is longer than " + std::to_string(kMaxLineBytes) +
                     " bytes");
    // A line with n commas has n + 1 cells, so reaching kMaxColumns commas is already one cell too
    // many. Commas inside quotes count as well.
    if (commas >= kMaxColumns)
      throw CsvError(source + ": line " + std::to_string(lines) + " has more than " + std::to_string(kMaxColumns) +
                     " cells");
    // A newline that ends the text opens no further line: "a\nb\n" counts as 2.
    if (i + 1 < content.size() && ++lines > kMaxLines)
      throw CsvError(source + ": more than " + std::to_string(kMaxLines) + " lines");
    lineStart = i + 1;
    commas = 0;
  }
}

std::vector<std::string> CsvText::SplitLines(const std::string& content) { return Split(content, '\n'); }

// Empty pieces are kept: "a,,b" gives three, a trailing separator adds an empty one, and an empty
// string gives one.
std::vector<std::string> CsvText::Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == sep) {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

std::string CsvText::Trim(const std::string& s) {
  const char* ws = " \t\r\n\v\f";
  std::size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

bool CsvText::IsComment(const std::string& line, char note) {
  // The second test catches a comment line whose first cell was written in quotes.
  return (!line.empty() && line[0] == note) || (line.size() > 1 && line[0] == '"' && line[1] == note);
}

namespace {
std::size_t CountQuotes(const std::string& s) {
  std::size_t n = 0;
  for (char c : s) n += c == '"';
  return n;
}

// Drops the surrounding quotes and turns each doubled quote into one.
std::string Unquote(const std::string& s) {
  std::string inner = s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string();
  std::string out;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    out += inner[i];
    // Skips the second quote of a pair, so an inner ""hi"" becomes "hi".
    if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
  }
  return out;
}
}  // namespace

// An even number of quotes means a cell is complete, since doubled quotes add two. For 1,"a,b",2
// the piece "a has one quote, so b" is joined to it and its odd count closes the cell, giving 1,
// then a,b, then 2.
std::vector<std::string> CsvText::SplitRow(const std::string& line) {
  const std::vector<std::string> pieces = Split(line, ',');
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& p = pieces[i];
    if (p.empty() || p[0] != '"') {
      cells.push_back(p);
    } else if (CountQuotes(p) % 2 == 0) {
      cells.push_back(Unquote(p));
    } else {
      std::string joined = p;
      bool closed = false;
      while (!closed && ++i < pieces.size()) {
        joined += ',';
        joined += pieces[i];
        closed = CountQuotes(pieces[i]) % 2 == 1;
      }
      // Cutting the "closing" quote off an unclosed cell would eat its last character.
      if (!closed) throw CsvError("quoted cell " + SafeText::Printable(joined, 20) + " is never closed");
      cells.push_back(Unquote(joined));
    }
  }
  return cells;
}

std::string CsvText::Unescape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A backslash yields the character after it literally, so \n becomes n; a lone one at the end
    // stays.
    if (s[i] == '\\' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

std::vector<std::string> CsvText::SplitArray(const std::string& cell) {
  const std::vector<std::string> pieces = Split(cell, '|');
  std::vector<std::string> out;
  std::string pending;
  bool continuing = false;
  for (const std::string& p : pieces) {
    // Backslashes pair up, so only an odd run escapes the bar. In a\|b|c the run is 1, giving
    // "a|b" and "c"; in a\\|b it is 2, giving "a\" and "b".
    std::size_t slashes = 0;
    while (slashes < p.size() && p[p.size() - 1 - slashes] == '\\') ++slashes;
    std::string piece = p;
    const bool escapedBar = slashes % 2 == 1;
    if (escapedBar) piece.pop_back();  // the '\' that escaped the '|'
    // Appended in place: a cell of many escaped bars must not copy its text once per bar.
    if (continuing) {
      pending += '|';
      pending += piece;
    } else {
      pending = piece;
    }
    continuing = escapedBar;
    if (!continuing) out.push_back(Unescape(pending));
  }
  // Reached when the last piece ends in an unpaired backslash; its text is still emitted.
  if (continuing) out.push_back(Unescape(pending));
  return out;
}
