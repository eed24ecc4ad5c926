/*
 * Exercises the level data types and helpers on entries built in memory, with no board or scene:
 * which brick kinds are goals, how goals and their colours are gathered through nested
 * sub-entries, what is filled in before play, and how entries are looked up by row and column.
 * Entry makes one brick and WithSub puts one inside another, so a chain of hidden bricks reads as
 * one expression. Type codes, names and limits are pinned as literals, so renumbering or renaming
 * a kind fails here.
 */
#include <gtest/gtest.h>

#include "game/board/level/BurrowActionInfo.h"
#include "game/board/level/ChangeColorAction.h"
#include "game/board/level/GuardBarActionInfo.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/board/level/LevelItemData.h"
#include "game/board/level/NormalZombieTileInfo.h"

namespace {

// The defaults matter for zombies: life 0 counts as not set, and PrepareForPlay replaces it.
BrickData Entry(BrickType t, int x = 0, int y = 0, int life = 0) { return BrickData(static_cast<int>(t), x, y, life); }

// The outer entry owns its sub-entry through a unique_ptr. Calls nest from the inside out:
// WithSub(a, WithSub(b, c)) gives a holding b holding c.
BrickData WithSub(BrickData outer, BrickData inner) {
  outer.subBrick = std::make_unique<BrickData>(std::move(inner));
  return outer;
}

TEST(LevelDataUtilsTest, GoalKindsAreExactlyTheEightZombies) {
  const std::vector<int> goals = {1, 5, 15, 16, 18, 31, 32, 33};
  // Walking the enum's own member table means a newly added kind is checked too: it must not be a
  // goal unless its code is put in the list above.
  for (const auto& [type, name] : EnumInfo<BrickType>::members) {
    const int code = static_cast<int>(type);
    EXPECT_EQ(LevelDataUtils::IsGoal(type), std::find(goals.begin(), goals.end(), code) != goals.end()) << name;
  }
  // The check also takes raw codes, and codes outside the enum must give false: -1 is the type of
  // a default BrickData, and 53 is the first code after Conveyor.
  EXPECT_FALSE(LevelDataUtils::IsGoal(-1));
  EXPECT_FALSE(LevelDataUtils::IsGoal(53));
}

TEST(LevelDataUtilsTest, BrickCodesAndNames) {
  EXPECT_EQ(EnumInfo<BrickType>::members.size(), 55u);
  EXPECT_EQ(static_cast<int>(BrickType::Conveyor), 52);
  EXPECT_EQ(static_cast<int>(BrickType::IronTriangle), 80);
  EXPECT_EQ(static_cast<int>(BrickType::IronBox), 81);
  // The codes jump from 52 to 80, so a plain range check up to the highest code would wrongly
  // accept this gap.
  for (int code = 53; code < 80; ++code) EXPECT_FALSE(IsKnownBrickType(code)) << code;
  EXPECT_EQ(Entry(BrickType::WoodBlock).BasicString(), "WoodBlock");
  EXPECT_EQ(BrickData::IronBrick.type, 3);
  EXPECT_EQ(BrickData::IronBrick.PrefabAsset(), "Iron");
  EXPECT_EQ(BrickData().type, -1);
  BrickData big = Entry(BrickType::Big1);
  EXPECT_EQ(big.Width(), 1);  // absent or 0 size: one cell
  EXPECT_FALSE(big.HasMoreSpace());
  // Only the height is set and the width stays absent: being larger than one cell in one direction
  // is enough.
  big.sizeY = 2;
  EXPECT_TRUE(big.HasMoreSpace());
  EXPECT_EQ(NextTriangleType(TriangleType::BR), TriangleType::BL);
  EXPECT_EQ(NextTriangleType(TriangleType::TL), TriangleType::TR);
}

TEST(LevelDataUtilsTest, GoalsCountEveryZombieInFirstMetOrderSubEntriesIncluded) {
  LevelData level;
  level.bricks.push_back(Entry(BrickType::WoodBlock));
  level.bricks.push_back(Entry(BrickType::Ghost));
  // A box hiding a zombie counts although nothing is visible at the start; deeper chains count too.
  level.bricks.push_back(WithSub(Entry(BrickType::ZombieBox), Entry(BrickType::Normal)));
  level.bricks.push_back(
      WithSub(Entry(BrickType::Tombstone), WithSub(Entry(BrickType::PropBox), Entry(BrickType::JumpMonster))));
  level.bricks.push_back(Entry(BrickType::Ghost));
  // A zombie inside a zombie counts twice, once for itself and once for the one it holds.
  level.bricks.push_back(WithSub(Entry(BrickType::Normal), Entry(BrickType::Normal)));
  level.levelGoals.push_back(Goal{BrickType::Iron, 99, 0});  // whatever the file said is replaced
  LevelDataUtils::GenerationGoals(level);
  // Ghost is met first and appears twice. Normal gets 1 from the box and 2 from the last entry, so
  // 3. JumpMonster is found two levels down, after the box's Normal, so it comes last.
  ASSERT_EQ(level.levelGoals.size(), 3u);
  EXPECT_EQ(level.levelGoals[0].ToString(), "Ghost : 0 / 2 = False");
  EXPECT_EQ(level.levelGoals[1].ToString(), "Normal : 0 / 3 = False");
  EXPECT_EQ(level.levelGoals[2].ToString(), "JumpMonster : 0 / 1 = False");
}

// The colours a goal's face is drawn in: each colour once, in colour order, a zombie without colour
// as the green it is played as, hidden ones included, other kinds and non-goals left out.
TEST(LevelDataUtilsTest, GoalColoursAreThoseOfTheKindsBricks) {
  auto coloured = [](BrickData b, BrickColor c) {
    b.brickColor = c;
    return b;
  };
  LevelData level;
  level.bricks.push_back(coloured(Entry(BrickType::Normal), BrickColor::Purple));
  level.bricks.push_back(coloured(Entry(BrickType::Normal), BrickColor::Red));
  level.bricks.push_back(Entry(BrickType::Normal));
  level.bricks.push_back(coloured(Entry(BrickType::Normal), BrickColor::Red));
  level.bricks.push_back(WithSub(Entry(BrickType::ZombieBox), coloured(Entry(BrickType::Normal), BrickColor::Blue)));
  level.bricks.push_back(coloured(Entry(BrickType::WoodBlock), BrickColor::Yellow));
  level.bricks.push_back(coloured(Entry(BrickType::BombMonster), BrickColor::Rainbow));
  LevelDataUtils::GenerationGoals(level);
  using C = BrickColor;
  // The entries come as Purple, Red, none, Red and a hidden Blue. The second Red is merged, none
  // becomes Green, and the wood block's Yellow is left out.
  EXPECT_EQ(LevelDataUtils::GoalColors(level, BrickType::Normal), (std::vector<C>{C::Red, C::Green, C::Blue, C::Purple}));
  EXPECT_EQ(LevelDataUtils::GoalColors(level, BrickType::BombMonster), (std::vector<C>{C::Rainbow}));
  EXPECT_TRUE(LevelDataUtils::GoalColors(level, BrickType::Ghost).empty());
  // The form without a kind returns one list per goal, in the order of levelGoals, so the same
  // index pairs a goal with its colours.
  const auto perGoal = LevelDataUtils::GoalColors(level);
  ASSERT_EQ(perGoal.size(), level.levelGoals.size());
  for (size_t i = 0; i < perGoal.size(); ++i)
    EXPECT_EQ(perGoal[i], LevelDataUtils::GoalColors(level, level.levelGoals[i].type)) << i;
}

TEST(LevelDataUtilsTest, ZombieRepairReachesEntriesAndTheirDirectSubEntryOnly) {
  LevelData level;
  level.bricks.push_back(Entry(BrickType::Normal, 0, 0, 0));                    // no colour, no life
  level.bricks.push_back(Entry(BrickType::Ghost, 1, 0, -3));                    // negative life
  level.bricks.push_back(Entry(BrickType::BombMonster, 2, 0, 7));               // set below
  level.bricks.back().brickColor = BrickColor::Purple;
  level.bricks.push_back(Entry(BrickType::WoodBlock, 3, 0, 0));                 // not a zombie
  // The box tests the depth limit: the zombie directly inside it is repaired, while the one inside
  // that zombie keeps no colour and life 0.
  level.bricks.push_back(WithSub(Entry(BrickType::ZombieBox, 4, 0, 5),
                                 WithSub(Entry(BrickType::Normal), Entry(BrickType::Normal))));
  LevelDataUtils::PrepareForPlay(level, LevelType::Special);
  EXPECT_EQ(level.levelType, LevelType::Special);
  struct Want {
    const BrickData* b;
    BrickColor color;
    int life;
  };
  // These pointers lead into level.bricks, so no entry may be added while they are in use: a
  // push_back could move the elements.
  const std::vector<Want> wants = {
      {&level.bricks[0], BrickColor::Green, 10},
      {&level.bricks[1], BrickColor::Green, 10},
      {&level.bricks[2], BrickColor::Purple, 7},
      {&level.bricks[3], BrickColor::None, 0},
      {&level.bricks[4], BrickColor::None, 5},
      {level.bricks[4].subBrick.get(), BrickColor::Green, 10},
      {level.bricks[4].subBrick->subBrick.get(), BrickColor::None, 0},
  };
  for (std::size_t i = 0; i < wants.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(wants[i].b->brickColor, wants[i].color);
    EXPECT_EQ(wants[i].b->life, wants[i].life);
  }
  // Goals were built first; the repair changes no kinds, so the counts agree.
  ASSERT_EQ(level.levelGoals.size(), 3u);
  EXPECT_EQ(level.levelGoals[0].type, BrickType::Normal);
  // Entry 0 and both zombies nested in the box make 3; counting goes deeper than the repair does.
  EXPECT_EQ(level.levelGoals[0].targetNum, 3);
}

TEST(LevelDataUtilsTest, BoardViewKeepsRowOrderAndTheLaterEntryWins) {
  std::vector<BrickData> bricks = {Entry(BrickType::Normal, 2, 5, 1), Entry(BrickType::Iron, 0, 3),
                                   Entry(BrickType::WoodBlock, 2, 5, 9), Entry(BrickType::Nail, 1, 5)};
  auto view = LevelDataUtils::TransToDictionary(bricks);
  ASSERT_EQ(view.size(), 2u);
  // Rows and columns stay in the order they are first met, not sorted: row 5 comes before row 3,
  // and column 2 before column 1.
  EXPECT_EQ(view.begin()->first, 5);
  const auto* row5 = view.find(5);
  ASSERT_NE(row5, nullptr);
  ASSERT_EQ(row5->size(), 2u);
  EXPECT_EQ(row5->begin()->first, 2);
  // Entries 0 and 2 share the cell (2, 5) and the later one wins. The view points at the vector's
  // own elements, so the vector must outlive it unchanged.
  EXPECT_EQ(*row5->find(2), &bricks[2]);
  EXPECT_EQ(*view.find(3)->find(0), &bricks[1]);
}

TEST(LevelDataUtilsTest, GoalProgressIsCappedAndMayGoBack) {
  Goal g{BrickType::Normal, 3, 0};
  g.UpdateProgress(2);
  EXPECT_FALSE(g.IsFinish());
  // The amount is added to the progress: 2 + 5 would be 7, but it stops at the target of 3. The
  // step of -1 then counts from 3, not from 7.
  g.UpdateProgress(5);
  EXPECT_EQ(g.targetProgress, 3);
  EXPECT_TRUE(g.IsFinish());
  g.UpdateProgress(-1);  // a summoned zombie
  EXPECT_EQ(g.targetProgress, 2);
  EXPECT_EQ(g.ToString(), "Normal : 2 / 3 = False");
}

TEST(LevelDataUtilsTest, TemplateNamesFollowTheZombieAction) {
  BrickData z = Entry(BrickType::Normal);
  EXPECT_EQ(z.PrefabAsset(), "Normal");
  auto info = std::make_unique<NormalZombieTileInfo>();
  // The entry takes over ownership on the next line; this pointer keeps access to the info's own
  // type and is valid only while the entry holds it.
  NormalZombieTileInfo* raw = info.get();
  z.interfaceEntity = std::move(info);
  EXPECT_EQ(z.PrefabAsset(), "Normal");  // no action yet
  // None comes last so that the name is also seen to return to the plain kind after other actions
  // were set on the same info.
  const std::vector<std::pair<ZombieActionType, std::string>> table = {{ZombieActionType::GuardBar, "GuardBarZombie"},
                                                                       {ZombieActionType::Burrow, "MinersZombie"},
                                                                       {ZombieActionType::ChangeColor, "ChangeColorZombie"},
                                                                       {ZombieActionType::None, "Normal"}};
  for (const auto& [action, name] : table) {
    raw->InitActionByType(action);
    EXPECT_EQ(z.PrefabAsset(), name);
  }
  raw->InitActionByType(ZombieActionType::GuardBar);
  // Bottom is the bar type a newly made guard bar action starts with; nothing here sets it.
  EXPECT_EQ(dynamic_cast<GuardBarActionInfo*>(raw->zombieActionBaseInfo.get())->type, GuardBarType::Bottom);
}

TEST(LevelItemDataTest, ListRowText) {
  LevelItemData row{12, 3, LevelType::Main};
  // The number shows only when the argument reaches the row's level: 20 covers 12, 11 does not.
  // IsUnlock includes the level itself, so 12 unlocks row 12.
  EXPECT_EQ(row.ToString(20), "12");
  EXPECT_EQ(row.ToString(11), "");
  EXPECT_TRUE(row.IsUnlock(12));
  EXPECT_FALSE(row.IsUnlock(11));
  LevelItemData bonus{21, 0, LevelType::Bonus};
  EXPECT_TRUE(bonus.isBonusLevel());
  // A bonus row shows no number, even though 100 is well past its 21.
  EXPECT_EQ(bonus.ToString(100), "");
  // The limit lies between these two: 450 is the last main level not marked as coming soon.
  EXPECT_FALSE((LevelItemData{450, 0, LevelType::Main}.IsComingSoon()));
  EXPECT_TRUE((LevelItemData{451, 0, LevelType::Main}.IsComingSoon()));
}

}  // namespace
