/*
 * Checks the conversion between objects and JSON text, the loading and saving of record files, and
 * the lookup of resources. Text conversion throws on bad input, while file loading turns the same
 * trouble into an empty optional and moves the file away. Record is a sample type that passes
 * through both paths.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDataFolder.h"
#include "game/framework/storage/FileUtils.h"

namespace {

struct Record {
  int level = 0;
  std::vector<int> stars;
};
// Generates to_json and from_json, which nlohmann finds by argument lookup; it must therefore
// stand in the same namespace as Record.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, level, stars)

class FileUtilsTest : public TempDataFolder {};

TEST_F(FileUtilsTest, JsonTextBothWaysAndErrorsThrow) {
  EXPECT_EQ(FileUtils::ParseToJson(Record{3, {1, 2}}), R"({"level":3,"stars":[1,2]})");
  Record r = FileUtils::ParseToObject<Record>(R"({"level":4,"stars":[3]})");
  EXPECT_EQ(r.level, 4);
  EXPECT_EQ(r.stars, std::vector<int>{3});
  EXPECT_THROW(FileUtils::ParseToObject<Record>("{\"level\":"), nlohmann::json::exception);
  EXPECT_THROW(FileUtils::ParseToObject<Record>(R"({"level":"four","stars":[]})"), nlohmann::json::exception);
}

TEST_F(FileUtilsTest, SavedFileLoadsBackAndEndsWithALineBreak) {
  const std::string f = Path("LevelRecord.json");
  EXPECT_EQ(FileUtils::LoadObjectToFile<Record>(f), std::nullopt);
  ASSERT_TRUE(FileUtils::SaveJsonFile(f, Record{9, {3, 2}}));
  std::string text = eng::AtomicFile::Read(f).value();
  EXPECT_EQ(text.back(), '\n');
  // The saved text is indented by two spaces, unlike the compact form of ParseToJson.
  EXPECT_NE(text.find("\n  \"level\": 9"), std::string::npos) << text;
  auto back = FileUtils::LoadObjectToFile<Record>(f);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->stars, (std::vector<int>{3, 2}));
}

TEST_F(FileUtilsTest, DamagedRecordFileIsSetAsideInsteadOfFailing) {
  const std::string f = Path("LevelRecord.json");
  // The first text is cut off; the second is valid JSON with an array where level needs a number.
  for (const char* bad : {"{\"level\": 9, \"sta", "{\"level\": []}"}) {
    std::ofstream(f, std::ios::trunc) << bad;
    EXPECT_EQ(FileUtils::LoadObjectToFile<Record>(f), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(f));
  }
  EXPECT_TRUE(std::filesystem::exists(f + ".corrupt-2"));
}

TEST_F(FileUtilsTest, FileExistsLooksUpResourcesByName) {
  FileUtils::SetResourceRoot(dir);
  std::filesystem::create_directories(Path("Levels"));
  std::ofstream(Path("Levels/12.json")) << "{}";
  EXPECT_TRUE(FileUtils::FileExists("Levels/12"));
  EXPECT_FALSE(FileUtils::FileExists("Levels/13"));
  EXPECT_FALSE(FileUtils::FileExists("Levels"));  // a folder is not a resource
  EXPECT_FALSE(FileUtils::FileExists("../etc/passwd"));
  // The root outlasts this test, so it is reset for the later ones.
  FileUtils::SetResourceRoot("");
  EXPECT_TRUE(FileUtils::FileExists("Levels/1"));  // the game's own levels
}

}  // namespace
