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

std::string ReadAsset(const std::string& name) {
  std::ifstream in(std::string(BRICKBALL_SOURCE_ASSETS) + "/" + name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every key the file states must come back out with the same meaning (enum codes become names).
void ExpectContained(const nlohmann::json& from, const nlohmann::json& written, const std::string& path) {
  if (from.is_object()) {
    ASSERT_TRUE(written.is_object()) << path;
    for (auto it = from.begin(); it != from.end(); ++it) {
      ASSERT_TRUE(written.contains(it.key())) << path << "." << it.key() << " was lost";
      ExpectContained(it.value(), written[it.key()], path + "." + it.key());
    }
  } else if (from.is_array()) {
    ASSERT_TRUE(written.is_array()) << path;
    ASSERT_EQ(from.size(), written.size()) << path;
    for (std::size_t i = 0; i < from.size(); ++i)
      ExpectContained(from[i], written[i], path + "[" + std::to_string(i) + "]");
  } else {
    EXPECT_EQ(from, written) << path;
  }
}

TEST(LevelJsonTest, EveryShippedLevelLoadsAndRoundTrips) {
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const std::string text = ReadAsset("Levels/" + std::to_string(n) + ".json");
    ASSERT_FALSE(text.empty());
    LevelLoadResult r = LevelLoader::LoadForPlay(LevelLoader::MainLevelName(n), LevelType::Main);
    ASSERT_TRUE(r) << r.error;
    EXPECT_FALSE(r.level->levelGoals.empty());

    const LevelData level = LevelJson::Parse(text, "Levels/" + std::to_string(n));
    const std::string written = LevelJson::Write(level);
    ExpectContained(nlohmann::json::parse(text), nlohmann::json::parse(written), "level");
    EXPECT_EQ(LevelJson::Write(LevelJson::Parse(written, "again")), written);
    for (const auto& b : level.bricks) {
      if (b.Type() == BrickType::Triangle) {
        EXPECT_NE(dynamic_cast<TriangleTileInfo*>(b.interfaceEntity.get()), nullptr);
      }
    }
  }
}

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
  EXPECT_EQ(level.initBallColors, (std::vector<BrickColor>{BrickColor::Red, BrickColor::Blue}));
  ASSERT_EQ(level.levelGoals.size(), 2u);
  EXPECT_EQ(level.levelGoals[1].type, BrickType::BombMonster);
  EXPECT_TRUE(level.levelGoals[1].IsFinish());
  ASSERT_EQ(level.bricks.size(), 6u);
  EXPECT_EQ(level.bricks[0].brickColor, BrickColor::Yellow);
  EXPECT_EQ(level.bricks[0].PrefabAsset(), "GuardBarZombie");
  auto* guard = dynamic_cast<NormalZombieTileInfo*>(level.bricks[0].interfaceEntity.get());
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(dynamic_cast<GuardBarActionInfo*>(guard->zombieActionBaseInfo.get())->type, GuardBarType::Left);
  EXPECT_EQ(level.bricks[1].PrefabAsset(), "MinersZombie");
  EXPECT_EQ(level.bricks[2].PrefabAsset(), "ChangeColorZombie");
  EXPECT_EQ(level.bricks[3].PrefabAsset(), "IronTriangle");
  EXPECT_EQ(dynamic_cast<TriangleTileInfo*>(level.bricks[3].interfaceEntity.get())->triangleType, TriangleType::TR);
  EXPECT_TRUE(level.bricks[4].HasMoreSpace());
  EXPECT_TRUE(level.bricks[5].hasSubBrick());
  EXPECT_EQ(level.bricks[5].PrefabAsset(), "ZombieBox");

  // Copies are deep: repairing a copy leaves the original alone.
  LevelData copy = level;
  LevelDataUtils::CheckZombiesBrickConfig(copy);
  EXPECT_EQ(copy.bricks[5].subBrick->life, 10);
  EXPECT_EQ(level.bricks[5].subBrick->life, 0);
  EXPECT_EQ(LevelJson::Write(LevelJson::Parse(LevelJson::Write(level), "again")), LevelJson::Write(level));
}

TEST(LevelJsonTest, InvalidLevelsAreRefusedNamingTheFileAndTheFault) {
  struct Case {
    const char* what;
    std::string json;
    std::string fault;  // part of the message
  };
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
    EXPECT_EQ(r.error.rfind("Levels/77: ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.fault), std::string::npos) << r.error;
    try {
      LevelJson::Parse(c.json, "Levels/77");
      ADD_FAILURE() << "accepted";
    } catch (const LevelError& e) {
      EXPECT_EQ(e.source(), "Levels/77");
    }
  }
}

TEST(LevelJsonTest, DeeplyNestedSubBricksAreRefusedNotRecursedForever) {
  std::string nested = R"({"type": 1})";
  for (int i = 0; i < 5000; ++i) nested = R"({"type": 40, "subBrick": )" + nested + "}";
  LevelLoadResult r = LevelLoader::LoadText(R"({"width": 7, "bricks": [)" + nested + "]}", "deep");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error.find("nested deeper"), std::string::npos) << r.error;
}

TEST(LevelLoaderTest, MissingAndGoallessLevelsAreRefused) {
  LevelLoadResult missing = LevelLoader::LoadResource("Levels/9999");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error.find("Levels/9999: level not found"), std::string::npos) << missing.error;

  // Only iron and wood: it parses, but as a main level it would be won before the first shot.
  const std::string text = R"({"width": 7, "bricks": [{"type": 3}, {"type": 20, "x": 1, "life": 4}]})";
  ASSERT_TRUE(LevelLoader::LoadText(text, "Levels/8"));
  LevelLoadResult played = LevelLoader::PrepareForPlay(LevelLoader::LoadText(text, "Levels/8"), "Levels/8", LevelType::Main);
  ASSERT_FALSE(played);
  EXPECT_EQ(played.error, "Levels/8: the level has no zombies to defeat");
}

TEST(LevelLoaderTest, ResourceNames) {
  EXPECT_EQ(LevelLoader::MainLevelName(12), "Levels/12");
  EXPECT_EQ(LevelLoader::BonusLevelName(467), "BonusLevels/45");
  EXPECT_EQ(LevelLoader::BonusLevelName(123), "BonusLevels/12");
  EXPECT_EQ(LevelLoader::ChallengeLevelNumber(3, [](int, int) { return 99; }), 3);
  int asked[2] = {0, 0};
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
