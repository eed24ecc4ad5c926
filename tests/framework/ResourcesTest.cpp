/*
 * Checks how text resources and object templates are looked up by name. Text is searched in an
 * optional overlay folder first, then in the root, with the file extension optional. Names that
 * find nothing give an empty result or null, and paths leading out of the folders are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/resources/Templates.h"
#include "engine/resources/TextResources.h"
#include "game/framework/GameResources.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// Creates the missing parent folders first, since opening an output file doesn't make them.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

class TextResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so the tests of this fixture don't share a folder.
    // Leftovers from an earlier run are removed before the files are written.
    dir = fs::temp_directory_path() / ("bb_res_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    Write(dir / "root/Levels/3.json", "root level 3");
    Write(dir / "root/Levels/4.json", "root level 4");
    Write(dir / "root/CSV/Props.csv", "id,name");
    Write(dir / "root/Notes/readme.txt", "notes");
    Write(dir / "overlay/Levels/3.json", "overlay level 3");
    // Sits beside the root, so a path that climbed out would find real text and the test would
    // notice.
    Write(dir / "secret.json", "outside");
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};
}  // namespace

TEST_F(TextResourcesTest, OverlayFirstThenRootWithExtensions) {
  TextResources res(dir / "root");
  EXPECT_EQ(res.Load("Levels/3"), "root level 3");
  res.SetOverlay(dir / "overlay");
  EXPECT_EQ(res.Load("Levels/3"), "overlay level 3");
  EXPECT_EQ(res.Load("Levels/4"), "root level 4");  // not in the overlay: the root serves it
  EXPECT_EQ(res.Load("CSV/Props"), "id,name");
  EXPECT_EQ(res.Load("Notes/readme"), "notes");
  EXPECT_EQ(res.Load("CSV/Props.csv"), "id,name");
  EXPECT_EQ(res.Load("Levels/99"), std::nullopt);
  EXPECT_EQ(res.Load("Levels"), std::nullopt);  // a folder is not a resource
  // An empty path switches the overlay off, and the root's own file shows again.
  res.SetOverlay({});
  EXPECT_EQ(res.Load("Levels/3"), "root level 3");
}

TEST_F(TextResourcesTest, PathsLeavingTheFoldersAreRefused) {
  TextResources res(dir / "root");
  // The extension is left off here as in the relative paths, since the lookup adds it: each of
  // them would otherwise reach secret.json.
  const std::string absolute = (dir / "secret").string();
  for (const std::string& bad : {std::string("../secret"), std::string("Levels/../../secret"), std::string(), absolute})
    EXPECT_EQ(res.Load(bad), std::nullopt) << bad;
}

TEST(GameResourcesTest, DefaultRootIsTheSourceAssets) {
  EXPECT_TRUE(fs::is_directory(GameResources::DefaultRoot()));
  EXPECT_EQ(GameResources::Text().root(), GameResources::DefaultRoot());
}

TEST(TemplatesTest, InstantiateByNameUnknownGivesNull) {
  Engine engine;
  Templates::Register("tmpl.test.pair", [](GameObject* parent) {
    GameObject* root = GameObject::Create("pair", parent ? parent->transform() : nullptr);
    GameObject::Create("child", root->transform());
    return root;
  });
  GameObject* holder = GameObject::Create("holder");
  // The parent is passed on to the factory, which has to attach the new root to it.
  GameObject* made = Templates::Instantiate("tmpl.test.pair", holder);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->parent(), holder->transform());
  EXPECT_EQ(made->transform()->childCount(), 1);
  EXPECT_EQ(Templates::Instantiate("tmpl.test.none"), nullptr);
  // Also keeps the test's template from staying in the static registry.
  Templates::Register("tmpl.test.pair", nullptr);  // an empty factory removes it
  EXPECT_FALSE(Templates::Has("tmpl.test.pair"));
  EXPECT_EQ(Templates::Instantiate("tmpl.test.pair"), nullptr);
}
