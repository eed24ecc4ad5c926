/*
 * Tests which guide a level brings and that it is shown only once, without a game scene. Levels
 * are put together in memory and given to ShouldShowBrickGuide(), which leaves its choice in
 * brickGuideInfo. PlayBrickGuide() then opens that choice, saves its mark and holds the start
 * callback until the popup closes, so the calls have to come in the order ask, play, close. A last
 * test compares the GuideConfig tables with each other and with the demonstration levels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/board/level/BurrowActionInfo.h"
#include "game/board/level/ChangeColorAction.h"
#include "game/board/level/GuardBarActionInfo.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/NormalZombieTileInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/meta/GuideReport.h"
#include "game/meta/guide/GuideConfig.h"
#include "game/meta/guide/GuideManager.h"
#include "game/meta/guide/GuidePerformer.h"
#include "tests/flow/ProgressFolder.h"

namespace {
BrickData Entry(BrickType type, int x = 0, int y = 5) { return BrickData(static_cast<int>(type), x, y, 3); }

// Sets the behaviour twice, in the type field and, through InitActionByType(), in the action
// record. A test below separates the two.
BrickData ZombieWith(ZombieActionType action, int x = 0, int y = 5) {
  BrickData b = Entry(BrickType::Normal, x, y);
  auto tile = std::make_unique<NormalZombieTileInfo>();
  tile->zombieActionType = action;
  tile->InitActionByType(action);
  // The tile is moved into the brick, so it has to be filled in before this line.
  b.interfaceEntity = std::move(tile);
  return b;
}

LevelData Level(std::vector<BrickData> bricks) {
  LevelData level;
  level.bricks = std::move(bricks);
  return level;
}

// Resets the performer around each test, as it is a singleton.
class GuideManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { GuidePerformer::Instance().Reset(); }
  void TearDown() override {
    GuidePerformer::Instance().Reset();
    GuideReport::onOpened = nullptr;
  }
  // The guide a fresh player gets on this level, "" for none.
  std::string Choice(const LevelData& level, int number = 1) {
    GuideManager& m = GuideManager::Instance();
    // Asking does not mark the guide as shown, so the same level gives the same answer until
    // PlayBrickGuide() runs. The key is read only after a yes, since brickGuideInfo may still hold
    // an earlier choice.
    return m.ShouldShowBrickGuide(level, number) ? m.brickGuideInfo.guideKey : "";
  }
  // As a member it is ready before SetUp() and goes only after TearDown(), so saved marks belong
  // to one test.
  ProgressFolder progress_;
};
}  // namespace

TEST_F(GuideManagerTest, ChoosesByLevelThenZombieBehaviourThenBrickKind) {
  struct Case {
    const char* what;
    int number;
    std::vector<BrickType> kinds;
    ZombieActionType action;  // None: no zombie with a behaviour
    const char* key;
  };
  // Each row isolates one step of the order. Where two triggers meet, the one expected to lose is
  // often listed first, so that position in the list cannot explain the result.
  const std::vector<Case> cases = {
      {"plain zombies", 1, {BrickType::Normal}, ZombieActionType::None, ""},
      {"level 32 brings the colour guide", 32, {BrickType::Normal}, ZombieActionType::None, "color_zombie"},
      {"the level table goes before a behaviour", 32, {}, ZombieActionType::GuardBar, "color_zombie"},
      {"a guard bar goes before a laser", 1, {BrickType::HorLaser}, ZombieActionType::GuardBar, "shield_monster"},
      {"burrowing", 1, {}, ZombieActionType::Burrow, "miners_monster"},
      {"changing colour", 1, {BrickType::Bomb}, ZombieActionType::ChangeColor, "change_color_zombie"},
      {"lasers before bombs", 1, {BrickType::Bomb, BrickType::VerLaser}, ZombieActionType::None, "laser"},
      {"a bomb", 1, {BrickType::Bomb}, ZombieActionType::None, "bomb"},
      {"the bomb monster", 1, {BrickType::BombMonster}, ZombieActionType::None, "bomb_monster"},
      {"the thrower carries bombs too", 1, {BrickType::ThrowBombMonster}, ZombieActionType::None, "bomb_monster"},
      {"a bomb before its monster", 1, {BrickType::BombMonster, BrickType::Bomb}, ZombieActionType::None, "bomb"},
      {"a ghost", 1, {BrickType::Ghost}, ZombieActionType::None, "ghost"},
      {"a jumper", 1, {BrickType::JumpMonster}, ZombieActionType::None, "jump_monster"},
      {"a ghost before a box", 1, {BrickType::ZombieBox, BrickType::Ghost}, ZombieActionType::None, "ghost"},
      {"a shield monster brings the guard bar's guide", 1, {BrickType::ShieldMonster}, ZombieActionType::None, "shield_monster"},
      {"a kind no guide teaches", 1, {BrickType::Iron, BrickType::WoodBlock}, ZombieActionType::None, ""},
  };
  for (const Case& c : cases) {
    std::vector<BrickData> bricks;
    int x = 0;
    for (BrickType k : c.kinds) bricks.push_back(Entry(k, x++));
    // The zombie goes in last. In the guard bar row the laser is at x 0 and the zombie at x 1, yet
    // the zombie's guide wins.
    if (c.action != ZombieActionType::None) bricks.push_back(ZombieWith(c.action, x++));
    // No guide is played between the rows, so a key such as "color_zombie" can be expected more
    // than once.
    EXPECT_EQ(Choice(Level(std::move(bricks)), c.number), c.key) << c.what;
  }
}

TEST_F(GuideManagerTest, ABrickInsideAnotherCountsAsMet) {
  BrickData box = Entry(BrickType::WoodBlock);
  // A wood block has no guide of its own, so the answer can come only from the brick inside it.
  box.subBrick = std::make_unique<BrickData>(Entry(BrickType::Scattering));
  std::vector<BrickData> bricks;
  bricks.push_back(std::move(box));
  EXPECT_EQ(Choice(Level(std::move(bricks))), "scattering");
  // A behaviour the action record plays counts even when the type field says nothing.
  BrickData miner = ZombieWith(ZombieActionType::None);
  // The cast holds because ZombieWith() has just put this tile type in. Only the record now says
  // burrow; the type field still says None.
  static_cast<NormalZombieTileInfo*>(miner.interfaceEntity.get())->zombieActionBaseInfo =
      std::make_unique<BurrowActionInfo>();
  std::vector<BrickData> zombies;
  zombies.push_back(std::move(miner));
  EXPECT_EQ(Choice(Level(std::move(zombies))), "miners_monster");
}

TEST_F(GuideManagerTest, EachGuideShowsOnceAndTheNextLevelBringsTheNextOne) {
  std::vector<std::string> opened;
  GuideReport::onOpened = [&opened](const std::string& key) { opened.push_back(key); };
  // Holds two untaught kinds: the laser goes first, and the bomb must wait for the next time.
  LevelData both = Level({});
  both.bricks.push_back(Entry(BrickType::HorLaser, 0));
  both.bricks.push_back(Entry(BrickType::Bomb, 1));
  GuideManager& m = GuideManager::Instance();
  int started = 0;
  ASSERT_TRUE(m.ShouldShowBrickGuide(both, 1));
  m.PlayBrickGuide([&started] { ++started; }, 1);
  // No window: the popup is read and closed at once, and the level starts.
  m.ForceExit();
  // The level started exactly once, although ForceExit() was called on top of the popup's own
  // closing.
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(m.IsGuideEnable);
  EXPECT_TRUE(CPlayerPrefs::GetBool("laser_guide"));
  // The laser is now marked, so the same level moves on to its second guide.
  EXPECT_EQ(Choice(both), "bomb");
  // A null start callback is accepted, and the guide still counts as shown.
  m.PlayBrickGuide(nullptr, 2);
  EXPECT_EQ(Choice(both), "");
  EXPECT_EQ(opened, (std::vector<std::string>{"laser", "bomb"}));
  // The marks are kept: a new launch remembers them.
  ProgressFolder::Restart();
  EXPECT_EQ(Choice(both), "");
}

TEST_F(GuideManagerTest, ClosingTwiceStartsTheLevelOnce) {
  GuideManager& m = GuideManager::Instance();
  // The level has no bricks at all; the number 32 is enough to bring a guide.
  ASSERT_TRUE(m.ShouldShowBrickGuide(Level({}), 32));
  int started = 0;
  m.PlayBrickGuide([&started] { ++started; }, 32);
  // Three closing calls follow, two from the popup and a forced one; only the first may run the
  // start callback.
  m.OnPopupClosed();
  m.OnPopupClosed();
  m.ForceExit();
  EXPECT_EQ(started, 1);
}

TEST(GuideConfigTest, EveryKeyHasItsTextAndItsDemonstrationLevel) {
  // A set, because a key may have several triggers: both a guard bar and a shield monster bring
  // "shield_monster".
  std::set<std::string> keys;
  for (const auto& [n, key] : GuideConfig::SpecifyGuide()) keys.insert(key);
  for (const auto& [key, a] : GuideConfig::ZombieGuide()) keys.insert(key);
  for (const auto& [k, key] : GuideConfig::BrickGuideKey()) keys.insert(key);
  // Together with the text check in the loop below, equal counts show that no text is left without
  // a trigger.
  EXPECT_EQ(keys.size(), GuideConfig::GuideInfos().size()) << "a text without a trigger, or a trigger without a text";
  for (const std::string& key : keys) {
    const auto text = GuideConfig::GetGuideContext(key);
    ASSERT_TRUE(text.has_value()) << key;
    EXPECT_FALSE(text->empty()) << key;
    LevelDataPtr demo = LevelManager::LoadGuideLevel(key);
    ASSERT_TRUE(demo) << "GuideLevels/" << key << ": " << LevelSource::lastError;
    EXPECT_FALSE(demo->bricks.empty()) << key;
  }
  // An unknown key gives no text, and its shooting angle falls back to 0.
  EXPECT_FALSE(GuideConfig::GetGuideContext("rainbow").has_value());
  EXPECT_EQ(GuideConfig::GetShootAngle("rainbow"), 0.0f);
  EXPECT_EQ(GuideConfig::GetBrickGuideSaveKey("laser"), "laser_guide");
  // Only the game's own keys name a level file.
  EXPECT_FALSE(LevelManager::LoadGuideLevel("../Levels/1"));
  // An empty name is refused as well and gives a null level.
  EXPECT_FALSE(LevelManager::LoadGuideLevel(""));
}
