/*
 * Reads small tables from text and from disk and checks the typed rows, the notes above the header
 * and the exact wording of errors. A row type lists its columns in DescribeCsv; ReadContent
 * matches the header against that list, splits each line into cells and converts them into the
 * fields. Faults arrive as a CsvError whose text starts with the table name passed in, which the
 * error tests rely on. The splitting rules are also tested alone through CsvText.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "game/board/level/BrickColor.h"
#include "game/framework/csv/CsvHelper.h"

namespace {

// Has a field for each kind of cell the tests convert. The field untouched is left out of
// DescribeCsv, so it must come through a read with its default.
struct PropRow {
  int id = 0;
  std::string name;
  BrickColor color = BrickColor::Red;
  std::vector<std::string> tags;
  std::vector<int> costs;
  bool enabled = false;
  double weight = 0;
  std::int8_t small = 0;
  std::uint16_t count = 0;
  char key = 0;
  std::string untouched = "kept";

  // Ties column names to members. A third argument gives the table's name for the column, and the
  // first name goes on working beside it.
  static void DescribeCsv(CsvColumns<PropRow>& c) {
    c.Add("id", &PropRow::id);
    c.Add("name", &PropRow::name);
    c.Add("color", &PropRow::color);
    c.Add("tags", &PropRow::tags);
    c.Add("costs", &PropRow::costs, "price");  // the table calls this column "price"
    c.Add("enabled", &PropRow::enabled);
    c.Add("weight", &PropRow::weight);
    c.Add("small", &PropRow::small);
    c.Add("count", &PropRow::count);
    c.Add("key", &PropRow::key);
  }
};

TEST(CsvHelperTest, CommentsHeaderAndTypedCells) {
  const std::string text =
      "# props table\n"
      "\"# quoted note\n"
      "id,name,color,tags,price,enabled,weight,small,count,key   \n"
      "1,Hammer,Blue,a|b,10|20,TRUE,1.5,-128,65535,h\n"
      "# between rows: skipped\n"
      "2,\"say \"\"hi\"\", then go\",,x\\|y|z, 5 ,false,-2e1,+7,0,\\k\n"
      "3, Bomb , purple ,,,True,,,,\n";
  // Not a precondition for reading: the tests below read OneCol without this call.
  CsvHelper::RefectType<PropRow>();
  std::vector<PropRow> rows = CsvHelper::ReadContent<PropRow>(text, '#');
  ASSERT_EQ(rows.size(), 3u);
  // Only the comments above the header are kept, not the one between rows. A comment whose line
  // opens with a quote counts as well and keeps that quote.
  EXPECT_EQ(CsvHelper::LastFileTitleNote(), (std::vector<std::string>{"# props table", "\"# quoted note"}));

  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[0].color, BrickColor::Blue);
  EXPECT_EQ(rows[0].tags, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(rows[0].costs, (std::vector<int>{10, 20}));
  EXPECT_TRUE(rows[0].enabled);
  EXPECT_DOUBLE_EQ(rows[0].weight, 1.5);
  // The lowest value of the type. The cell is read as a number although int8_t is a character
  // type, while a char field takes the character itself.
  EXPECT_EQ(rows[0].small, -128);
  EXPECT_EQ(rows[0].count, 65535);
  EXPECT_EQ(rows[0].key, 'h');
  EXPECT_EQ(rows[0].untouched, "kept");

  // Inside quotes a comma does not split the cell, and a doubled quote stands for one.
  EXPECT_EQ(rows[1].name, "say \"hi\", then go");
  EXPECT_EQ(rows[1].color, BrickColor::None);  // empty enum cell: the first member
  // The cell is x\|y|z: the escaped bar belongs to the first element and only the plain bar
  // divides.
  EXPECT_EQ(rows[1].tags, (std::vector<std::string>{"x|y", "z"}));
  // Spaces around the number are ignored.
  EXPECT_EQ(rows[1].costs, (std::vector<int>{5}));
  EXPECT_DOUBLE_EQ(rows[1].weight, -20.0);
  EXPECT_EQ(rows[1].small, 7);
  EXPECT_EQ(rows[1].key, 'k');  // "\k": the escape is removed

  EXPECT_EQ(rows[2].name, "Bomb");
  EXPECT_EQ(rows[2].color, BrickColor::Purple);  // names in any case
  EXPECT_TRUE(rows[2].tags.empty());              // empty list cell: no elements
  // An empty number cell reads as zero instead of being refused.
  EXPECT_EQ(rows[2].weight, 0.0);
}

TEST(CsvHelperTest, LineEndingsAndTheFinalLineFeed) {
  struct OneCol {
    // Starts at -1 so that a 0 read from an empty cell can be told from a field that was never
    // written.
    int id = -1;
    static void DescribeCsv(CsvColumns<OneCol>& c) { c.Add("id", &OneCol::id); }
  };
  // The line feed after the last row ends that row and does not begin another, so the count is the
  // same with or without it.
  EXPECT_EQ(CsvHelper::ReadContent<OneCol>("id\r\n4\r\n5\r\n").size(), 2u);
  EXPECT_EQ(CsvHelper::ReadContent<OneCol>("id\n4\n5").size(), 2u);
  EXPECT_EQ(CsvHelper::ReadContent<OneCol>("id\n").size(), 0u);
  // A blank line inside the table is a row with one empty cell.
  auto rows = CsvHelper::ReadContent<OneCol>("id\n4\n\n5\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].id, 0);
  // Another comment character.
  EXPECT_EQ(CsvHelper::ReadContent<OneCol>("; note\nid\n;skip\n1\n", ';').size(), 1u);
}

TEST(CsvHelperTest, InvalidTablesNameTheLineAndTheFault) {
  struct Case {
    const char* what;
    std::string text;
    // Part of the expected message. An empty string marks a table that must be accepted.
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"unknown column", "id,nam\n1,x\n", "line 1: column \"nam\" matches no field"},
      {"column names are not trimmed", "id, name\n1,x\n", "column \" name\" matches no field"},
      {"a field with a column name is still found by its own name", "id,costs\n1,2\n", ""},
      {"short row", "id,name,color\n1,x,Red\n2,y\n", "line 3: 2 cells, the header has 3"},
      {"blank line in a two-column table", "id,name\n1,x\n\n2,y\n", "line 3: 1 cells"},
      {"not a number", "id,name\nseven,x\n", "line 2, column \"id\": \"seven\" is not a whole number"},
      {"out of range", "id,small\n1,200\n", "\"200\" is out of range"},
      {"negative unsigned", "id,count\n1,-1\n", "column \"count\""},
      {"bad bool", "id,enabled\n1,yes\n", "neither True nor False"},
      {"bad enum", "id,color\n1,Pink\n", "\"Pink\" names no member"},
      {"bad element", "id,price\n1,3|x\n", "column \"price\": \"x\" is not a whole number"},
      {"two characters", "id,key\n1,ab\n", "not a single character"},
      {"unclosed quote", "id,name\n1,\"open,never,closed\n", "line 2: quoted cell \"open,never,closed is never closed"},
      {"only comments", "# a\n# b\n", "no header line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.fault.empty()) {
      // The header uses the field's own name, costs, rather than price; at() throws if no row came
      // back.
      EXPECT_EQ(CsvHelper::ReadContent<PropRow>(c.text, '#', "Props").at(0).costs, std::vector<int>{2});
      continue;
    }
    try {
      CsvHelper::ReadContent<PropRow>(c.text, '#', "CSV/PropRow");
      // Reached only when the read did not throw.
      ADD_FAILURE() << "accepted";
    } catch (const CsvError& e) {
      const std::string msg = e.what();
      // Searching from position 0 alone makes this a test that the message begins with the table
      // name.
      EXPECT_EQ(msg.rfind("CSV/PropRow: ", 0), 0u) << msg;
      EXPECT_NE(msg.find(c.fault), std::string::npos) << msg;
    }
  }
}

TEST(CsvHelperTest, HostileTablesAreRefusedWithOneShortLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;  // the whole line
  };
  // Builds a text of n lines with the header included, which is why the loop starts at 1.
  auto lines = [](std::size_t n) {
    std::string t = "id,name\n";
    for (std::size_t i = 1; i < n; ++i) t += "1,x\n";
    return t;
  };
  // Each text goes just past one limit: 256 commas make 257 cells, and the long line has 16386
  // bytes against 16384. The oversized text is also one overlong line, yet the message names the
  // total size, so that check comes first. Cell text is quoted with control bytes turned into
  // question marks and long values cut short.
  const std::vector<Case> cases = {
      {"number beyond a double", "id,weight\n1,1e400\n", "T: line 2, column \"weight\": \"1e400\" is out of range"},
      {"infinity", "id,weight\n1,inf\n", "T: line 2, column \"weight\": \"inf\" is not a finite number"},
      {"not a number", "id,weight\n1,nan\n", "T: line 2, column \"weight\": \"nan\" is not a finite number"},
      {"integer beyond int", "id,name\n99999999999999999999,x\n",
       "T: line 2, column \"id\": \"99999999999999999999\" is out of range"},
      {"control bytes and a long cell", "id,name\n" + std::string("\x1b[2J") + std::string(5000, '7') + ",x\n",
       "T: line 2, column \"id\": \"?[2J77777777777777777777777777777777...\" is not a whole number"},
      {"a line feed cannot hide in a message", "id,color\n1,\"Pi\rnk\"\n", "T: line 2, column \"color\": \"Pi?nk\" names no member"},
      {"long header name", "id," + std::string(300, 'n') + "\n1,x\n",
       "T: line 1: column \"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn...\" matches no field"},
      {"text over the limit", std::string(CsvHelper::kMaxTextBytes + 1, '#'), "T: larger than 1048576 bytes"},
      {"too many lines", lines(CsvHelper::kMaxLines + 1), "T: more than 10000 lines"},
      {"a very long line", "id,name\n1," + std::string(CsvHelper::kMaxLineBytes, 'x') + "\n",
       "T: line 2 is longer than 16384 bytes"},
      {"too many cells", "id,name\n1" + std::string(256, ',') + "\n", "T: line 2 has more than 256 cells"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      CsvHelper::ReadContent<PropRow>(c.text, '#', "T");
      ADD_FAILURE() << "accepted";
    } catch (const CsvError& e) {
      const std::string msg = e.what();
      EXPECT_EQ(msg, c.message);
      EXPECT_LE(msg.size(), CsvError::kMaxLineLength);
      // Read as unsigned so that bytes above 0x7f do not turn negative; the range allowed is
      // printable ASCII.
      for (unsigned char ch : msg) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << int(ch);
    }
  }
  // At the limits exactly the table is read; many escaped bars in one cell read in one pass.
  EXPECT_EQ(CsvHelper::ReadContent<PropRow>(lines(CsvHelper::kMaxLines), '#', "T").size(), CsvHelper::kMaxLines - 1);
  std::string bars;
  // 4000 times three characters is 12000, still under the line limit. Each escaped bar shrinks to
  // a plain one, leaving a single element of 8000 characters.
  for (int i = 0; i < 4000; ++i) bars += "a\\|";
  auto rows = CsvHelper::ReadContent<PropRow>("id,tags\n1," + bars + "\n", '#', "T");
  ASSERT_EQ(rows.at(0).tags.size(), 1u);
  EXPECT_EQ(rows[0].tags[0].size(), 8000u);
}

TEST(CsvHelperTest, RowSplitting) {
  // Lines go straight to the splitter, with no header and no conversion. An empty line still gives
  // one empty cell, and quotes work in a later cell as in the first.
  struct Case {
    std::string line;
    std::vector<std::string> cells;
  };
  const std::vector<Case> cases = {
      {"a,b,c", {"a", "b", "c"}},
      {"", {""}},
      {"\"x,y\",z", {"x,y", "z"}},
      {"\"\",z", {"", "z"}},
      {"\"a\"\"b\",c", {"a\"b", "c"}},
      {"a,\"b,\"\"c\"\",d\",e", {"a", "b,\"c\",d", "e"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvText::SplitRow(c.line), c.cells) << c.line;
  // The text is a\\|b: the first backslash escapes the second, so the bar is free to divide.
  EXPECT_EQ(CsvText::SplitArray("a\\\\|b"), (std::vector<std::string>{"a\\", "b"}));  // "\\" is a backslash
  EXPECT_EQ(CsvText::SplitArray("a\\|b\\|c|d"), (std::vector<std::string>{"a|b|c", "d"}));
}

TEST(CsvHelperTest, ReadFileSkipsTheByteOrderMarkAndRefusesAMissingFile) {
  const std::string path = ::testing::TempDir() + "/brickball_csv_test.csv";
  {
    // The inner block closes the stream, so the bytes are on disk before the read; binary mode
    // keeps them unchanged.
    std::ofstream out(path, std::ios::binary);
    // If the three mark bytes were left in, they would become part of the first column name, which
    // would then match no field.
    out << "\xEF\xBB\xBFid,name\n9,Saw\n";
  }
  auto rows = CsvHelper::ReadFile<PropRow>(path);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, 9);
  std::remove(path.c_str());
  // The file has just been removed, so the same path now serves as the missing one.
  EXPECT_THROW(CsvHelper::ReadFile<PropRow>(path), CsvError);

  // A folder is refused by name, not read as an empty table; so is a file over the size limit.
  try {
    CsvHelper::ReadFile<PropRow>(::testing::TempDir());
    ADD_FAILURE() << "a folder was read";
  } catch (const CsvError& e) {
    EXPECT_NE(std::string(e.what()).find("a folder, not a file"), std::string::npos) << e.what();
  }
  {
    std::ofstream out(path, std::ios::binary);
    // The 8 header bytes come on top of a full limit's worth of filler, so the file is 8 bytes too
    // large.
    out << "id,name\n" << std::string(CsvHelper::kMaxTextBytes, '#');
  }
  try {
    CsvHelper::ReadFile<PropRow>(path);
    ADD_FAILURE() << "an oversized table was read";
  } catch (const CsvError& e) {
    EXPECT_NE(std::string(e.what()).find("larger than 1048576 bytes"), std::string::npos) << e.what();
  }
  // Leaves no file of a megabyte behind in the temporary folder.
  std::remove(path.c_str());
}

}  // namespace
