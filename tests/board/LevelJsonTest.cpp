/*
 * Checks how level JSON text becomes level data, how that data is written back, and how bad input
 * is turned down. Good input goes through LevelJson::Parse and LevelJson::Write, and the output is
 * compared with the source text and with a second round trip. Bad input goes through
 * LevelLoader::LoadText, which hands back a result holding an error line, and in one test also
 * through LevelJson::Parse, which throws LevelError for the same text. The table-driven tests
 * build their JSON with small string helpers, so some expected messages depend on the exact text
 * those helpers produce. The closing tests cover the loader's own rules: missing resources, levels
 * with nothing to defeat, and how level numbers map to resource names.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/board/level/BurrowActionInfo.h"
#include "game/board/level/GuardBarActionInfo.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/board/level/LevelError.h"
#include "game/board/level/LevelJson.h"
#include "game/board/level/LevelLoader.h"
#include "game/board/level/NormalZombieTileInfo.h"
#include "game/board/level/TriangleTileInfo.h"

namespace {

// A file that cannot be opened yields an empty string rather than an error, so callers must check
// for emptiness before they use the text.
std::string ReadAsset(const std::string& name) {
  std::ifstream in(std::string(BRICKBALL_SOURCE_ASSETS) + "/" + name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every key the file states must come back out with the same meaning (enum codes become names).
void ExpectContained(const nlohmann::json& from, const nlohmann::json& written, const std::string& path) {
  // The comparison runs one way: keys that the writer adds are tolerated, keys it drops are not.
  // The path grows with each step down, for example "level.bricks[3].life", so a failure names the
  // exact spot. A failed ASSERT leaves only the current call, and the callers above it go on with
  // the remaining keys or elements.
  if (from.is_object()) {
    ASSERT_TRUE(written.is_object()) << path;
    for (auto it = from.begin(); it != from.end(); ++it) {
      // This must come before the lookup on the next line, because operator[] on a const json
      // object has undefined behaviour when the key is absent.
      ASSERT_TRUE(written.contains(it.key())) << path << "." << it.key() << " was lost";
      ExpectContained(it.value(), written[it.key()], path + "." + it.key());
    }
  } else if (from.is_array()) {
    ASSERT_TRUE(written.is_array()) << path;
    // Arrays have to match in length and order, unlike objects, where extra keys pass. Stopping
    // here on a mismatch also keeps the index below within the written array.
    ASSERT_EQ(from.size(), written.size()) << path;
    for (std::size_t i = 0; i < from.size(); ++i)
      ExpectContained(from[i], written[i], path + "[" + std::to_string(i) + "]");
  } else {
    EXPECT_EQ(from, written) << path;
  }
}

// Each level is read twice: once by name through the loader, as play would do it, and once as raw
// text, so the round trip is measured against the file's own contents.
TEST(LevelJsonTest, EveryShippedLevelLoadsAndRoundTrips) {
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const std::string text = ReadAsset("Levels/" + std::to_string(n) + ".json");
    // Catches a missing or unreadable asset here, before the empty text could show up as a
    // confusing parse error.
    ASSERT_FALSE(text.empty());
    LevelLoadResult r = LevelLoader::LoadForPlay(LevelLoader::MainLevelName(n), LevelType::Main);
    ASSERT_TRUE(r) << r.error;
    EXPECT_FALSE(r.level->levelGoals.empty());

    const LevelData level = LevelJson::Parse(text, "Levels/" + std::to_string(n));
    const std::string written = LevelJson::Write(level);
    ExpectContained(nlohmann::json::parse(text), nlohmann::json::parse(written), "level");
    // The containment check lets the writer add keys, so this asks for more: reading the written
    // text and writing it again must give the identical string, meaning the output settles after
    // one pass.
    EXPECT_EQ(LevelJson::Write(LevelJson::Parse(written, "again")), written);
    for (const auto& b : level.bricks) {
      if (b.Type() == BrickType::Triangle) {
        // A dynamic_cast of a null pointer is null, so this fails both for a triangle with no
        // extension and for one with an extension of another type.
        EXPECT_NE(dynamic_cast<TriangleTileInfo*>(b.interfaceEntity.get()), nullptr);
      }
    }
  }
}

// One inline level mixes the accepted spellings: enum members by name or by number, extension
// types by bare name or in the qualified form "Game.Level.TriangleTileInfo, Game", and a key the
// reader does not know, which must not stop the load.
TEST(LevelJsonTest, EnumerationsByNameOrCodeAndExtensions) {
  const std::string text = R"({
    "width": 9, "height": 11, "ballNum": 3, "gameModel": 2, "levelType": "Bonus", "unknownKey": [1, 2],
    "initBallColors": ["Red", 3],
    "levelGoals": [{"type": "Ghost", "targetNum": 2}, {"type": 5, "targetNum": 1, "targetProgress": 1}],
    "bricks": [
      {"type": 1, "x": 0, "y": 0, "life": 4, "brickColor": 4,
       "interfaceEntity": {"$type": "NormalZombieTileInfo", "zombieActionType": "GuardBar",
                           "zombieActionBaseInfo": {"$type": "GuardBarActionInfo", "type": "Left"}}},
      {"type": 1, "x": 1, "y": 0, "interfaceEntity": {"$type": "NormalZombieTileInfo", "zombieActionType": 2,
                           "zombieActionBaseInfo": {"$type": "BurrowActionInfo", "initState": 3}}},
      {"type": 1, "x": 2, "y": 0, "interfaceEntity": {"$type": "NormalZombieTileInfo", "zombieActionType": "ChangeColor",
                           "zombieActionBaseInfo": {"$type": "ChangeColorAction"}}},
      {"type": 80, "x": 3, "y": 1, "interfaceEntity": {"$type": "Game.Level.TriangleTileInfo, Game", "triangleType": 2}},
      {"type": 11, "x": 7, "y": 2, "sizeX": 2, "sizeY": 2, "life": 30},
      {"type": 40, "x": 4, "y": 0, "life": 5, "subBrick": {"type": 1, "life": 0}}
    ]})";
  const LevelData level = LevelJson::Parse(text, "inline");
  EXPECT_EQ(level.gameModel, EGameModel::RandomIronLevel);
  EXPECT_EQ(level.levelType, LevelType::Bonus);
  // The list mixes both forms: "Red" by name and 3 by code, which must come out as Blue.
  EXPECT_EQ(level.initBallColors, (std::vector<BrickColor>{BrickColor::Red, BrickColor::Blue}));
  ASSERT_EQ(level.levelGoals.size(), 2u);
  EXPECT_EQ(level.levelGoals[1].type, BrickType::BombMonster);
  // This goal has targetNum 1 and targetProgress 1, so it counts as finished straight from the
  // file.
  EXPECT_TRUE(level.levelGoals[1].IsFinish());
  ASSERT_EQ(level.bricks.size(), 6u);
  EXPECT_EQ(level.bricks[0].brickColor, BrickColor::Yellow);
  // All three zombies share brick type 1, so the prefab has to come from the zombie action in the
  // extension. The next two zombies give their action by code 2 and by name.
  EXPECT_EQ(level.bricks[0].PrefabAsset(), "GuardBarZombie");
  auto* guard = dynamic_cast<NormalZombieTileInfo*>(level.bricks[0].interfaceEntity.get());
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(dynamic_cast<GuardBarActionInfo*>(guard->zombieActionBaseInfo.get())->type, GuardBarType::Left);
  EXPECT_EQ(level.bricks[1].PrefabAsset(), "MinersZombie");
  EXPECT_EQ(level.bricks[2].PrefabAsset(), "ChangeColorZombie");
  EXPECT_EQ(level.bricks[3].PrefabAsset(), "IronTriangle");
  // The type name was given in its qualified form and triangleType as code 2, so this shows that
  // both were resolved.
  EXPECT_EQ(dynamic_cast<TriangleTileInfo*>(level.bricks[3].interfaceEntity.get())->triangleType, TriangleType::TR);
  EXPECT_TRUE(level.bricks[4].HasMoreSpace());
  EXPECT_TRUE(level.bricks[5].hasSubBrick());
  EXPECT_EQ(level.bricks[5].PrefabAsset(), "ZombieBox");

  // Copies are deep: repairing a copy leaves the original alone.
  LevelData copy = level;
  // The sub-brick came in with life 0 and the repair raises it to 10. Were the sub-brick shared
  // between the two levels, the original would read 10 as well.
  LevelDataUtils::CheckZombiesBrickConfig(copy);
  EXPECT_EQ(copy.bricks[5].subBrick->life, 10);
  EXPECT_EQ(level.bricks[5].subBrick->life, 0);
  EXPECT_EQ(LevelJson::Write(LevelJson::Parse(LevelJson::Write(level), "again")), LevelJson::Write(level));
}

// Each entry breaks one rule, and both entry points must refuse it: LoadText by returning an
// error, Parse by throwing. Only a telling part of the message is compared here, so the rest of
// the wording can change freely.
TEST(LevelJsonTest, InvalidLevelsAreRefusedNamingTheFileAndTheFault) {
  struct Case {
    const char* what;
    std::string json;
    std::string fault;  // part of the message
  };
  // A valid brick for cases whose fault lies elsewhere. In the "unknown kind" case it takes index
  // 0, so the message has to name brick 1, which proves that the index is really counted.
  const std::string ok = R"({"type": 1, "x": 0, "y": 0, "life": 2})";
  const std::vector<Case> cases = {
      {"bad JSON", R"({"width": 7, "bricks": [)", "not valid JSON"},
      {"not an object", "[1, 2]", "the level must be a JSON object"},
      {"empty level", R"({"width": 7, "bricks": []})", "no bricks"},
      {"no bricks key", R"({"width": 7})", "no bricks"},
      {"no width", R"({"bricks": [)" + ok + "]}", "board width"},
      {"unknown kind", R"({"width": 7, "bricks": [)" + ok + R"(, {"type": 57, "x": 1, "y": 0}]})",
       "brick 1 (x 1, y 0): unknown brick kind 57"},
      {"kind missing", R"({"width": 7, "bricks": [{"x": 1}]})", "no brick kind"},
      {"kind as text", R"({"width": 7, "bricks": [{"type": "Normal"}]})", "\"type\" must be a 32-bit whole number"},
      {"unknown colour", R"({"width": 7, "bricks": [{"type": 1, "brickColor": "Pink"}]})", "\"brickColor\" has no member"},
      {"colour code out of range", R"({"width": 7, "bricks": [{"type": 1, "brickColor": 9}]})", "has no member 9"},
      {"triangle without extension", R"({"width": 7, "bricks": [{"type": 2, "x": 3, "y": 1}]})",
       "brick 0 (x 3, y 1): Triangle needs a TriangleTileInfo extension"},
      {"iron triangle with wrong extension",
       R"({"width": 7, "bricks": [{"type": 80, "interfaceEntity": {"$type": "NormalZombieTileInfo"}}]})",
       "IronTriangle needs a TriangleTileInfo"},
      {"burrow zombie without its record",
       R"({"width": 7, "bricks": [{"type": 1, "interfaceEntity": {"$type": "NormalZombieTileInfo", "zombieActionType": "Burrow"}}]})",
       "zombie action Burrow needs a BurrowActionInfo"},
      {"unknown extension", R"({"width": 7, "bricks": [{"type": 1, "interfaceEntity": {"$type": "Teleporter"}}]})",
       "unknown extension \"Teleporter\""},
      {"extension without kind", R"({"width": 7, "bricks": [{"type": 1, "interfaceEntity": {"a": 1}}]})",
       "without a \"$type\""},
      {"cell right of the board", R"({"width": 7, "bricks": [{"type": 1, "x": 7, "y": 2}]})",
       "brick 0 (x 7, y 2): cell lies outside the board of width 7"},
      {"cell left of the board", R"({"width": 7, "bricks": [{"type": 1, "x": -1}]})", "outside the board"},
      {"cell below the board", R"({"width": 7, "bricks": [{"type": 1, "y": -1}]})", "outside the board"},
      {"big brick over the edge", R"({"width": 7, "bricks": [{"type": 11, "x": 6, "sizeX": 2, "sizeY": 2}]})",
       "2x2 brick crosses the right edge"},
      {"bad sub-brick", R"({"width": 7, "bricks": [{"type": 40, "subBrick": {"type": 99}}]})",
       "sub-brick: unknown brick kind 99"},
      {"fractional life", R"({"width": 7, "bricks": [{"type": 1, "life": 2.5}]})", "\"life\" must be a 32-bit"},
      {"huge number", R"({"width": 7, "bricks": [{"type": 1, "x": 99999999999}]})", "\"x\" must be a 32-bit"},
      {"bricks not a list", R"({"width": 7, "bricks": {"type": 1}})", "\"bricks\" must be an array"},
      {"entry not an object", R"({"width": 7, "bricks": [3]})", "brick 0: entry must be a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelLoadResult r = LevelLoader::LoadText(c.json, "Levels/77");
    ASSERT_FALSE(r);
    // rfind with start position 0 can only match at the very beginning, so this is a starts-with
    // test: the message must open with the source name.
    EXPECT_EQ(r.error.rfind("Levels/77: ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.fault), std::string::npos) << r.error;
    // Any exception other than LevelError slips past this catch and is reported by the test
    // framework as a failure, so the type thrown is checked too.
    try {
      LevelJson::Parse(c.json, "Levels/77");
      ADD_FAILURE() << "accepted";
    } catch (const LevelError& e) {
      // The source is also kept apart from the message, so a caller can get at it without taking
      // the text to pieces.
      EXPECT_EQ(e.source(), "Levels/77");
    }
  }
}

TEST(LevelJsonTest, DeeplyNestedSubBricksAreRefusedNotRecursedForever) {
  std::string nested = R"({"type": 1})";
  // Every pass wraps the text so far in one more box: after the first it is {"type": 40,
  // "subBrick": {"type": 1}}, after the last 5000 boxes deep. The result is well-formed JSON, so
  // depth is the only reason to refuse it.
  for (int i = 0; i < 5000; ++i) nested = R"({"type": 40, "subBrick": )" + nested + "}";
  LevelLoadResult r = LevelLoader::LoadText(R"({"width": 7, "bricks": [)" + nested + "]}", "deep");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error.find("nested deeper"), std::string::npos) << r.error;
}

// What a refusal must look like whatever the file holds: one printable line of bounded length.
void ExpectOneShortLine(const std::string& line) {
  // Only the first 300 characters are printed on failure, since the line under test may be
  // enormous in just the case where this check fails.
  EXPECT_LE(line.size(), LevelError::kMaxLineLength) << line.substr(0, 300);
  // Read as unsigned so that a byte above 127, such as 0xC3, is reported as 195 and not as a
  // negative number.
  for (unsigned char c : line) {
    ASSERT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << int(c) << " in " << line.substr(0, 300);
  }
}

// Puts extra top-level fields ahead of the brick list and adds the separating comma only when
// there are any, so an empty string still gives valid JSON. The width, height and key text are
// part of an expected byte offset in a test below, so changing this header shifts that number.
std::string Level(const std::string& fields, const std::string& bricks = R"({"type": 1, "x": 0, "y": 0, "life": 2})") {
  return R"({"width": 7, "height": 8, )" + fields + (fields.empty() ? "" : ", ") + R"("bricks": [)" + bricks + "]}";
}

// Lays n bricks seven to a row from the bottom left, so entry 8 lands at x 1, y 1 and no two share
// a cell. The sub text is pasted inside each entry after its y value and must therefore begin with
// its own comma.
std::string Bricks(int n, const std::string& sub = "") {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i) s += ",";
    s += R"({"type": 20, "x": )" + std::to_string(i % 7) + R"(, "y": )" + std::to_string(i / 7) + sub + "}";
  }
  return s;
}

// Here the whole message is compared, so any change to a limit or to its wording must be made in
// this table too.
TEST(LevelJsonTest, HostileLevelsAreRefusedWithOneShortLine) {
  struct Case {
    const char* what;
    std::string json;
    std::string message;  // the whole line
  };
  // The brackets balance, so the text is valid JSON and must be refused for its depth, not its
  // syntax.
  const std::string nested100k = std::string(100000, '[') + std::string(100000, ']');
  const std::string longName(1 << 20, 'Z');
  // Numbers that do not fit the type are reported before the brick's position is known, while
  // range faults carry it. Some sums behind the cases: 5001 bricks with a sub-brick each make
  // 10002 entries; a brick 16 high at row 9990 would reach row 10005; two million extra empty
  // objects take about 6 MB, under the text limit, so the value count has to stop them. Byte 78 is
  // the zero-based offset of the long string's opening quote.
  const std::vector<Case> cases = {
      {"number beyond a double", Level("", R"({"type": 1, "life": 1e400})"),
       "Levels/77: a number is too large to read"},
      {"number beyond an int", Level("", R"({"type": 1, "life": 1e20})"),
       "Levels/77: brick 0: \"life\" must be a 32-bit whole number, not 1e+20"},
      {"width beyond an int", R"({"width": 1e20, "bricks": [{"type": 1}]})",
       "Levels/77: \"width\" must be a 32-bit whole number, not 1e+20"},
      {"huge unsigned", Level("", R"({"type": 1, "x": 18446744073709551615})"),
       "Levels/77: brick 0: \"x\" must be a 32-bit whole number, not 18446744073709551615"},
      {"deep arrays as a value", Level(R"("extra": )" + nested100k), "Levels/77: nested deeper than 32 levels"},
      {"width 3000", R"({"width": 3000, "bricks": [{"type": 1}]})",
       "Levels/77: board width must be 1 to 64 columns, not 3000"},
      {"width 1e9", R"({"width": 1e9, "bricks": [{"type": 1}]})",
       "Levels/77: board width must be 1 to 64 columns, not 1000000000"},
      {"width 2^31-1", R"({"width": 2147483647, "bricks": [{"type": 1}]})",
       "Levels/77: board width must be 1 to 64 columns, not 2147483647"},
      {"height 2^31-1", R"({"width": 7, "height": 2147483647, "bricks": [{"type": 1}]})",
       "Levels/77: board height must be 0 to 10000 rows, not 2147483647"},
      {"row far up", Level("", R"({"type": 1, "y": 2147483647})"),
       "Levels/77: brick 0 (x 0, y 2147483647): row must be below 10000"},
      {"sizeY 1e9", Level("", R"({"type": 11, "sizeX": 2, "sizeY": 1e9})"),
       "Levels/77: brick 0 (x 0, y 0): \"sizeY\" must be at most 16, not 1000000000"},
      {"sizeX 2^31-1", Level("", R"({"type": 11, "sizeX": 2147483647})"),
       "Levels/77: brick 0 (x 0, y 0): \"sizeX\" must be at most 16, not 2147483647"},
      {"tall brick past the last row", Level("", R"({"type": 11, "y": 9990, "sizeY": 16})"),
       "Levels/77: brick 0 (x 0, y 9990): row must be below 10000"},
      {"life far out", Level("", R"({"type": 1, "life": 2000000000})"),
       "Levels/77: brick 0 (x 0, y 0): \"life\" must be -1000000000 to 1000000000, not 2000000000"},
      {"sub-brick life far out", Level("", R"({"type": 40, "subBrick": {"type": 1, "life": -2000000000}})"),
       "Levels/77: brick 0 (x 0, y 0): sub-brick: \"life\" must be -1000000000 to 1000000000, not -2000000000"},
      {"ball count", Level(R"("ballNum": 1000000000)"), "Levels/77: \"ballNum\" must be at most 10000, not 1000000000"},
      {"41452 entries", Level("", Bricks(41452)), "Levels/77: more than 10000 brick entries"},
      {"entries with sub-bricks", Level("", Bricks(5001, R"(, "subBrick": {"type": 1})")),
       "Levels/77: more than 10000 brick entries, sub-bricks included"},
      {"goal progress at the top", Level(R"("levelGoals": [{"type": 1, "targetNum": 3, "targetProgress": 2147483647}])"),
       "Levels/77: goal 0: \"targetProgress\" must be 0 to 10000, not 2147483647"},
      {"many goals", Level(R"("levelGoals": [)" + [] {
         std::string g;
         for (int i = 0; i < 65; ++i) g += std::string(i ? "," : "") + R"({"type": 1})";
         return g;
       }() + "]"),
       "Levels/77: more than 64 goals"},
      {"many ball colours", Level(R"("initBallColors": [)" + [] {
         std::string g;
         for (int i = 0; i < 1001; ++i) g += std::string(i ? "," : "") + "1";
         return g;
       }() + "]"),
       "Levels/77: more than 1000 initBallColors"},
      {"kind name with a line feed", Level("", R"({"type": 1, "interfaceEntity": {"$type": "Bad\nName"}})"),
       "Levels/77: brick 0: unknown extension \"Bad?Name\""},
      {"kind name of a megabyte", Level("", R"({"type": 1, "interfaceEntity": {"$type": ")" + longName + R"("}})"),
       "Levels/77: a string longer than 256 bytes at byte 78"},
      {"long colour name", Level("", R"({"type": 1, "brickColor": ")" + std::string(200, 'q') + R"("})"),
       "Levels/77: brick 0: \"brickColor\" has no member \"qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq...\""},
      {"colour as an array", Level("", R"({"type": 1, "brickColor": [[[1]]]})"),
       "Levels/77: brick 0: \"brickColor\" must be a member name or code, not an array"},
      {"same cell twice", Level("", R"({"type": 1, "x": 2, "y": 3}, {"type": 1, "x": 2, "y": 3})"),
       "Levels/77: brick 1 (x 2, y 3): cell (2, 3) already holds brick 0"},
      {"big brick over another", Level("", R"({"type": 11, "x": 1, "sizeX": 2, "sizeY": 2}, {"type": 1, "x": 2, "y": 1})"),
       "Levels/77: brick 1 (x 2, y 1): cell (2, 1) already holds brick 0"},
      {"text over the size limit", std::string(LevelJson::kMaxTextBytes + 1, ' '),
       "Levels/77: larger than 8388608 bytes"},
      {"millions of empty objects", Level(R"("extra": [{})" + [] {
         std::string many;
         for (int i = 0; i < 2000000; ++i) many += ",{}";
         return many;
       }() + "]"),
       "Levels/77: more than 500000 values"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelLoadResult r = LevelLoader::LoadText(c.json, "Levels/77");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error, c.message);
    ExpectOneShortLine(r.error);
  }
}

// A source name can hold line feeds, escape bytes or thousands of characters, and it goes into
// every error line, so it must be made printable and cut as well.
TEST(LevelJsonTest, TheSourceNameIsShownPrintableAndCut) {
  const std::string bad = R"({"width": 7, "bricks": [)";
  LevelLoadResult r = LevelLoader::LoadText(bad, "dir\nwith\x1b[31mcolour/" + std::string(5000, 'd') + "/77.json");
  ASSERT_FALSE(r);
  ExpectOneShortLine(r.error);
  // The end of the name has to survive the cut, because that is where the file's own name stands.
  EXPECT_NE(r.error.find("dddd/77.json: not valid JSON"), std::string::npos) << r.error;

  // A parse error quoting what it read stays one short line too.
  r = LevelLoader::LoadText(std::string(R"({"width": 7, "bricks": [)") + "\x01\n" + std::string(3000, 'x'), "Levels/77");
  ASSERT_FALSE(r);
  ExpectOneShortLine(r.error);
}

TEST(LevelJsonTest, TheLargestLegalLevelLoads) {
  // 64 columns, entries up to the row limit, the entry limit exactly, big bricks of the largest size.
  std::string bricks;
  int n = 0;
  // The row loop has no bound of its own; the entry count ends both loops. With 64 columns, 9999
  // bricks fill rows 0 to 155 and put 15 more in row 156, leaving one entry for the big brick.
  for (int y = 0; n < LevelJson::kMaxEntries - 1; ++y)
    for (int x = 0; x < LevelJson::kMaxColumns && n < LevelJson::kMaxEntries - 1; ++x, ++n)
      bricks += (n ? "," : "") + std::string(R"({"type": 20, "life": 1000000000, "x": )") + std::to_string(x) +
                R"(, "y": )" + std::to_string(y) + "}";
  // Placed to touch both limits exactly: 48 + 16 = 64 columns and 9984 + 16 = 10000 rows. Its life
  // is the lowest allowed, while the small bricks carry the highest.
  bricks += R"(, {"type": 11, "x": 48, "y": 9984, "sizeX": 16, "sizeY": 16, "life": -1000000000})";
  const std::string text = R"({"width": 64, "height": 10000, "ballNum": 10000, "bricks": [)" + bricks + "]}";
  LevelLoadResult r = LevelLoader::LoadText(text, "big");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(static_cast<int>(r.level->bricks.size()), LevelJson::kMaxEntries);
}

TEST(LevelLoaderTest, MissingAndGoallessLevelsAreRefused) {
  LevelLoadResult missing = LevelLoader::LoadResource("Levels/9999");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error.find("Levels/9999: level not found"), std::string::npos) << missing.error;

  // Only iron and wood: it parses, but as a main level it would be won before the first shot.
  const std::string text = R"({"width": 7, "bricks": [{"type": 3}, {"type": 20, "x": 1, "life": 4}]})";
  // Loading alone accepts this level. The refusal belongs to PrepareForPlay, which adds the rules
  // for a level that is to be played, so the two steps are checked separately.
  ASSERT_TRUE(LevelLoader::LoadText(text, "Levels/8"));
  LevelLoadResult played = LevelLoader::PrepareForPlay(LevelLoader::LoadText(text, "Levels/8"), "Levels/8", LevelType::Main);
  ASSERT_FALSE(played);
  EXPECT_EQ(played.error, "Levels/8: the level has no zombies to defeat");
}

TEST(LevelLoaderTest, ResourceNames) {
  EXPECT_EQ(LevelLoader::MainLevelName(12), "Levels/12");
  // The bonus name does not simply repeat the number: 467 gives 45 and 123 gives 12.
  EXPECT_EQ(LevelLoader::BonusLevelName(467), "BonusLevels/45");
  EXPECT_EQ(LevelLoader::BonusLevelName(123), "BonusLevels/12");
  // The picker would answer 99, so getting 3 back shows that a low number is kept and the picker's
  // answer is not used.
  EXPECT_EQ(LevelLoader::ChallengeLevelNumber(3, [](int, int) { return 99; }), 3);
  int asked[2] = {0, 0};
  // For 7 the number is drawn instead: the picker is asked for a value from 1 to 5, and its
  // answer, 4, is returned unchanged. The bounds are recorded in an array that starts at zero, so
  // the checks below also prove that the picker was called.
  EXPECT_EQ(LevelLoader::ChallengeLevelNumber(7, [&](int lo, int hi) {
              asked[0] = lo;
              asked[1] = hi;
              return 4;
            }),
            4);
  EXPECT_EQ(asked[0], 1);
  EXPECT_EQ(asked[1], 5);
  EXPECT_EQ(LevelLoader::GuideLevelName("Ghost"), "GuideLevels/Ghost");
}

}  // namespace
