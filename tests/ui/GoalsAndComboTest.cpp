#include "tests/ui/HudFixture.h"

#include "game/board/LevelGoalTracker.h"
#include "game/board/level/GoalCollectionInfo.h"
#include "game/board/level/LevelData.h"
#include "game/ui/ComboBar.h"
#include "game/framework/Palette.h"
#include "game/ui/GoalIcon.h"
#include "game/ui/GoalItem.h"
#include "game/ui/TopGoalsCollection.h"
#include "engine/ui/Text.h"

namespace {

// Three plain zombies and two bomb zombies, all tough and far from the cannon, and one wood block.
const char* kLevel = R"({"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green"],
  "bricks": [
    {"type": 1, "x": 0, "y": 7, "life": 90, "brickColor": "Green"},
    {"type": 1, "x": 2, "y": 7, "life": 90, "brickColor": "Green"},
    {"type": 1, "x": 4, "y": 7, "life": 90, "brickColor": "Green"},
    {"type": 5, "x": 6, "y": 7, "life": 90, "brickColor": "Green"},
    {"type": 5, "x": 1, "y": 8, "life": 90, "brickColor": "Green"},
    {"type": 20, "x": 3, "y": 9, "life": 5}
  ]})";

class GoalsHudTest : public HudFixture {
 protected:
  TopGoalsCollection& goals() { return *hud().topGoalsCollection; }
  GoalItem* ItemOf(BrickType type) {
    for (GoalItem* item : goals().goalItems)
      if (item->goal() && item->goal()->type == type) return item;
    return nullptr;
  }
  void Collect(BrickType type, int count) {
    Raise(AppEventType::GoalCollection, GoalCollectionInfo{type, count});
    engine().Frame(kFrame);
  }
};

// A face takes the colours of its goal's bricks: one fills it, several share it in bands, a rainbow
// brick stands for all five; without any, the kind's own colour.
TEST(GoalIconTest, BodyColoursFollowTheBricks) {
  using C = BrickColor;
  struct Case {
    BrickType type;
    std::vector<C> bricks;
    std::vector<eng::Color> body;
  } cases[] = {
      {BrickType::Normal, {}, {Palette::Green}},
      {BrickType::BombMonster, {}, {Palette::Red}},
      {BrickType::Normal, {C::Red}, {Palette::Red}},
      {BrickType::Normal, {C::Red, C::Blue}, {Palette::Red, Palette::Blue}},
      {BrickType::Ghost, {C::None}, {Palette::Colourless}},
      {BrickType::Normal, {C::Rainbow}, {Palette::Red, Palette::Green, Palette::Blue, Palette::Yellow, Palette::Purple}},
      {BrickType::Normal, {C::Green, C::Rainbow}, {Palette::Green, Palette::Red, Palette::Blue, Palette::Yellow, Palette::Purple}},
  };
  for (const Case& c : cases) EXPECT_EQ(GoalIcon::BodyColours(c.type, c.bricks), c.body) << EnumName(c.type) << " " << c.bricks.size();
}

TEST_F(GoalsHudTest, OneItemPerGoalShowingWhatIsLeft) {
  Play(kLevel);
  const auto& levelGoals = controller().levelData->levelGoals;
  ASSERT_EQ(levelGoals.size(), 2u);
  ASSERT_EQ(goals().goalItems.size(), 2u);
  for (size_t i = 0; i < levelGoals.size(); ++i) EXPECT_EQ(goals().goalItems[i]->goal(), &levelGoals[i]) << i;
  EXPECT_EQ(ItemOf(BrickType::Normal)->goalTargetNum->text, "3");
  EXPECT_EQ(ItemOf(BrickType::BombMonster)->goalTargetNum->text, "2");
  EXPECT_FALSE(ItemOf(BrickType::Normal)->tickShown());
  // Items sit side by side, not on top of each other.
  EXPECT_LT(Rect(goals().goalItems[0])->rect().xMax(), Rect(goals().goalItems[1])->rect().x + 1);
}

TEST_F(GoalsHudTest, EightGoalKindsShareTheBarsWidthInsideIt) {
  std::string level = R"({"width": 9, "ballNum": 3, "bricks": [)";
  const int kinds[] = {1, 5, 15, 16, 18, 31, 32, 33};
  for (int i = 0; i < 8; ++i)
    level += std::string(i ? "," : "") + R"({"type": )" + std::to_string(kinds[i]) + R"(, "x": )" + std::to_string(i) +
             R"(, "y": 8, "life": 90, "brickColor": "Green"})";
  Play(level + "]}");
  ASSERT_EQ(goals().goalItems.size(), 8u);
  const eng::Rect bar = goals().goalContainer->rect();
  for (size_t i = 0; i < goals().goalItems.size(); ++i) {
    const eng::Rect r = Rect(goals().goalItems[i])->rect();
    EXPECT_GE(r.x, bar.x - 0.5f) << i;
    EXPECT_LE(r.xMax(), bar.xMax() + 0.5f) << i;
    if (i) {
      EXPECT_LE(Rect(goals().goalItems[i - 1])->rect().xMax(), r.x + 1) << i;
    }
  }
}

TEST_F(GoalsHudTest, ItemsFollowTheTrackerBothWaysAndTickWhenDone) {
  Play(kLevel);
  GoalItem* normal = ItemOf(BrickType::Normal);
  GoalItem* bomb = ItemOf(BrickType::BombMonster);
  ASSERT_TRUE(normal && bomb);

  Collect(BrickType::Normal, 1);
  EXPECT_EQ(normal->goalTargetNum->text, "2");
  EXPECT_EQ(bomb->goalTargetNum->text, "2");

  // A kind that is no goal, and an event without payload, change nothing.
  Collect(BrickType::WoodBlock, 1);
  Raise(AppEventType::GoalCollection);
  engine().Frame(kFrame);
  EXPECT_EQ(normal->goalTargetNum->text, "2");
  EXPECT_EQ(bomb->goalTargetNum->text, "2");

  // More kills than the target: progress stays at the target and the tick shows instead of a number.
  Collect(BrickType::BombMonster, 5);
  EXPECT_EQ(bomb->goal()->targetProgress, 2);
  EXPECT_TRUE(bomb->tickShown());
  EXPECT_FALSE(bomb->goalTargetNum->gameObject()->activeSelf());
  engine().RunFrames(30, kFrame);
  EXPECT_FLOAT_EQ(Rect(bomb->tickImage)->scale, 1.0f);

  // A summoned zombie puts the goal back in play.
  Collect(BrickType::BombMonster, -1);
  EXPECT_FALSE(bomb->tickShown());
  EXPECT_TRUE(bomb->goalTargetNum->gameObject()->activeSelf());
  EXPECT_EQ(bomb->goalTargetNum->text, "1");
}

TEST_F(GoalsHudTest, SummonAtZeroShowsOneMoreThanTheTarget) {
  Play(kLevel);
  Collect(BrickType::Normal, -1);
  EXPECT_EQ(ItemOf(BrickType::Normal)->goalTargetNum->text, "4");
}

TEST_F(GoalsHudTest, TheHudOnlyShowsTheSharedRecords) {
  Play(kLevel);
  GoalItem* normal = ItemOf(BrickType::Normal);
  // Without the tracker nobody counts: the HUD must not count on its own.
  auto* tracker = zone().GetComponent<LevelGoalTracker>();
  ASSERT_NE(tracker, nullptr);
  tracker->SetEnabled(false);
  Collect(BrickType::Normal, 1);
  EXPECT_EQ(normal->goalTargetNum->text, "3");
  EXPECT_EQ(normal->goal()->targetProgress, 0);
  tracker->SetEnabled(true);
  // A record changed behind the bus (an undone turn restores it) shows too.
  controller().levelData->levelGoals[0].targetProgress = controller().levelData->levelGoals[0].targetNum;
  engine().Frame(kFrame);
  EXPECT_TRUE(goals().goalItems[0]->tickShown());
}

TEST_F(GoalsHudTest, OtherModesHideTheGoalsAndKeepTheOldItems) {
  Play(kLevel);
  const GoalItem* first = goals().goalItems[0];
  const LevelData* mainLevel = goals().levelGoals.get();
  controller().StartNewGame(GameMode::Endless, LevelType::None);
  engine().RunFrames(2, kFrame);
  EXPECT_EQ(goals().levelGoals.get(), mainLevel);
  ASSERT_EQ(goals().goalItems.size(), 2u);
  EXPECT_EQ(goals().goalItems[0], first);
  EXPECT_FALSE(goals().gameObject()->activeInHierarchy());
  // A new main game rebuilds them for its own level.
  controller().StartNewGame(GameMode::Main, LevelType::Main);
  engine().RunFrames(2, kFrame);
  EXPECT_TRUE(goals().gameObject()->activeInHierarchy());
  EXPECT_EQ(goals().levelGoals.get(), controller().levelData.get());
  EXPECT_EQ(goals().goalItems.size(), 2u);
}

class ComboBarTest : public HudFixture {
 protected:
  ComboBar& combo() { return *hud().comboBar; }
  void Hits(int n) {
    for (int i = 0; i < n; ++i) Raise(AppEventType::CalculateCombo);
  }
};

TEST_F(ComboBarTest, ScaleClassesByHundredsOfHits) {
  struct Case {
    int count;
    float scale;
    bool upgrade;
  };
  // Asked in rising order on one bar: each new class marks an upgrade once.
  const Case cases[] = {{0, 0.7f, false},   {99, 0.7f, false},  {100, 0.8f, true}, {150, 0.8f, false},
                        {200, 0.9f, true},  {299, 0.9f, false}, {300, 1.0f, true}, {450, 1.0f, true},
                        {1000, 1.0f, true}};
  for (const Case& c : cases) {
    combo().scaleUpgrade = false;
    EXPECT_FLOAT_EQ(combo().GetComboScale(c.count), c.scale) << c.count;
    EXPECT_EQ(combo().scaleUpgrade, c.upgrade) << c.count;
  }
}

TEST_F(ComboBarTest, EveryHitCountsAndPulsesThenTheTurnEndHidesIt) {
  Play(kLevel);
  Hits(3);
  EXPECT_EQ(combo().comboCount, 3);
  EXPECT_EQ(combo().comboText->text, "3");
  // The pulse overshoots to 1.25 times the class scale, then settles on it.
  float peak = 0;
  for (int i = 0; i < 30; ++i) {
    engine().Frame(kFrame);
    peak = std::max(peak, combo().comboBg->scale);
  }
  EXPECT_NEAR(peak, 0.7f * 1.25f, 0.03f);
  EXPECT_FLOAT_EQ(combo().comboBg->scale, 0.7f);

  // Crossing a hundred: the class-up pulse plays out before later hits pulse again.
  Hits(97);
  EXPECT_EQ(combo().scaleClass, 1);
  EXPECT_TRUE(combo().scaleUpgrade);
  Hits(5);
  EXPECT_EQ(combo().comboCount, 105);
  engine().RunFrames(30, kFrame);
  EXPECT_FALSE(combo().scaleUpgrade);
  EXPECT_FLOAT_EQ(combo().comboBg->scale, 0.8f);

  // A real turn: the balls come home and the bar empties.
  ASSERT_TRUE(Shoot(10));
  EXPECT_EQ(combo().comboCount, 0);
  EXPECT_EQ(combo().scaleClass, 0);
  EXPECT_FALSE(combo().scaleUpgrade);
  EXPECT_FLOAT_EQ(combo().comboBg->scale, 0.0f);
}

TEST_F(ComboBarTest, ANewGameStartsWithAnEmptyBar) {
  Play(kLevel);
  Hits(120);
  controller().StartNewGame(GameMode::Main, LevelType::Main);
  engine().Frame(kFrame);
  EXPECT_EQ(combo().comboCount, 0);
  EXPECT_FLOAT_EQ(combo().comboBg->scale, 0.0f);
}

}  // namespace
