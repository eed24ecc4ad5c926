/*
 * Drives the level list and the settings dialog as a player would, with clicks, wheel turns and
 * repeated taps, and checks what is shown, stored or raised as an event. Progress sets the level
 * state that the list is built from, so it has to run before the list is opened or its items are
 * built. Tests that loop over cases share one fixture, and with it the static level and dialog
 * state, so each turn resets what the one before it changed and closes dialogs still open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/LevelManager.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/meta/ConfigController.h"
#include "game/meta/GameOptions.h"
#include "game/ui/dialogs/JumpLevelDialog.h"
#include "game/ui/dialogs/LevelListDialog.h"
#include "game/ui/dialogs/SettingDialog.h"
#include "game/ui/home/LevelListLeader.h"
#include "game/ui/home/OptionButton.h"
#include "tests/ui/GameDialogTestSupport.h"

namespace {

using Look = LevelListItem::Look;

// Notes each link call as a word in a vector that belongs to the test. The test gives this object
// away when it registers it, so it reads the results from its own vector, which must outlive the
// last call.
class CountingLinks : public NullPlatformAPI {
 public:
  explicit CountingLinks(std::vector<std::string>* calls) : calls_(calls) {}
  void ShareGame() override { calls_->push_back("share"); }
  void ContactUs() override { calls_->push_back("contact"); }
  void RateUs() override { calls_->push_back("rate"); }

 private:
  std::vector<std::string>* calls_;
};

class HomeScreensTest : public GameDialogFixture {
 protected:
  void TearDown() override {
    // The source is static and would otherwise carry a test's debug setting into the next test.
    ConfigController::SetConfigSource(nullptr);
    GameDialogFixture::TearDown();
  }

  static void Progress(int maxLevel, int selected) {
    LevelManager::currentMaxLevel = maxLevel;
    LevelManager::currentSelectLevel = selected;
  }

  // Hands on what ShowDialog returned, which is null while a list is already open, so callers
  // assert on it before use.
  LevelListDialog* OpenList() {
    LevelListDialog* d = LevelListDialog::ShowDialog();
    Frames();
    return d;
  }

  // The index of the item of this level and kind in the open list.
  static int IndexOf(const LevelListDialog* d, int level, LevelType type) {
    // The level alone does not identify a cell: level 21 can have a bonus cell and, right behind
    // it, a main cell. The result is -1 when there is no match, which must not be passed on to
    // CellInView as an index.
    for (size_t i = 0; i < d->levelItems.size(); ++i)
      if (d->levelItems[i].level == level && d->levelItems[i].levelType == type) return static_cast<int>(i);
    return -1;
  }
  // The cell showing item `index`, scrolled into view first.
  LevelListItem* CellInView(LevelListDialog* d, int index) {
    d->levelListLeader->ScrollToCell(index);
    engine.Frame(1 / 60.0f);
    // dynamic_cast turns a null element into null as well, so one null check by the caller covers
    // both an empty container and an element of another type.
    return dynamic_cast<LevelListItem*>(d->levelListLeader->CellContainers()[static_cast<size_t>(index)]->Element());
  }
  static bool InsideViewport(const LevelListDialog* d, const LevelListItem* cell) {
    const eng::Rect view = d->scroll->GetComponent<eng::RectTransform>()->rect();
    const eng::Rect r = cell->GetComponent<eng::RectTransform>()->rect();
    // Compares the vertical edges only, with a hundredth of a unit to spare for float rounding.
    return r.y >= view.y - 0.01f && r.yMax() <= view.yMax() + 0.01f;
  }
};

TEST_F(HomeScreensTest, TheListHoldsEveryLevelWithBonusCellsAndScrollsToTheSelectedOne) {
  struct Case {
    int maxLevel, selected;
    std::vector<int> finishedBonus;
    int location;  // the selected level's cell, or the bonus cell in front of it
    LevelType atLocation;
  };
  // A main level sits at level - 1 plus the unfinished bonus cells up to it: level 30 is at 29 + 2
  // = 31, or at 29 + 1 = 30 once bonus level 11 is finished. When the selected level's own bonus
  // is unfinished, the location is the bonus cell: 20 main cells and the bonus cell of 11 come
  // before it, which gives 21.
  const Case cases[] = {
      {1, 1, {}, 0, LevelType::Main},
      {30, 30, {}, 31, LevelType::Main},         // bonus cells before 11 and 21 come first
      {30, 21, {}, 21, LevelType::Bonus},        // the bonus cell in front of 21
      {30, 30, {11}, 30, LevelType::Main},       // a finished bonus level has no cell
      {450, 450, {}, 449 + 44, LevelType::Main},  // 44 bonus cells, 11 to 441
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    Progress(c.maxLevel, c.selected);
    BonusLevelManager::Instance().finishBonusLevel = c.finishedBonus;
    int location = -1;
    const std::vector<LevelItemData> items = LevelListDialog::BuildItems(location);
    EXPECT_EQ(location, c.location);
    ASSERT_LT(location, static_cast<int>(items.size()));
    EXPECT_EQ(items[static_cast<size_t>(location)].level, c.selected);
    EXPECT_EQ(items[static_cast<size_t>(location)].levelType, c.atLocation);
    // The last 1 is the coming-soon cell: 450 + 44 + 1 = 495 items, or 494 with one bonus level
    // finished.
    EXPECT_EQ(static_cast<int>(items.size()), 450 + 44 - static_cast<int>(c.finishedBonus.size()) + 1);
    EXPECT_EQ(items.back().level, LevelListDialog::kComingSoonLevel);
    EXPECT_EQ(items.back().levelType, LevelType::None);
    // The first bonus cell can come no earlier than index 10, so up to there the index is level -
    // 1 in every case.
    EXPECT_EQ(items[4].levelType, LevelType::Special);  // level 5
    EXPECT_EQ(items[9].levelType, LevelType::Main);     // level 10
  }
}

TEST_F(HomeScreensTest, EachCellShowsItsState) {
  // With 30 as the highest level, 29 and 30 are open and 31 is locked; the bonus cells of 21 and
  // 31 fall on either side of the same border.
  Progress(30, 30);
  struct Case {
    LevelItemData item;
    Look look;
    bool lock, soon;
    const char* text;
  };
  const Case cases[] = {
      {{29, 3, LevelType::Main}, Look::Before, false, false, "29"},
      {{30, 0, LevelType::Main}, Look::Current, false, false, "30"},
      {{31, 0, LevelType::Main}, Look::After, true, false, ""},
      {{21, 0, LevelType::Bonus}, Look::Bonus, false, false, ""},
      {{31, 0, LevelType::Bonus}, Look::BonusLock, false, false, ""},
      {{451, 0, LevelType::None}, Look::ComingSoon, false, true, ""},
  };
  eng::GameObject* parent = eng::GameObject::Create("Cells");
  LevelListItem* cell = LevelListItem::Build(parent->transform());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.level);
    cell->SetData(c.item);  // one cell for all: a recycled cell keeps nothing of its last level
    EXPECT_EQ(cell->look(), c.look);
    EXPECT_EQ(cell->lockImg->activeSelf(), c.lock);
    EXPECT_EQ(cell->comingSoon->activeSelf(), c.soon);
    EXPECT_EQ(cell->progress->text, c.text);
  }
}

TEST_F(HomeScreensTest, OpeningTheListShowsTheSelectedLevelAndTheEndCanBeReached) {
  Progress(30, 30);
  LevelListDialog* d = OpenList();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(LevelListDialog::ShowDialog(), nullptr) << "one list at a time";
  LevelListLeader* list = d->levelListLeader;
  // No scrolling here: opening the dialog must itself have brought the selected cell into view.
  auto* selected = dynamic_cast<LevelListItem*>(list->CellContainers()[static_cast<size_t>(d->locationIndex)]->Element());
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->itemData.level, 30);
  EXPECT_EQ(selected->look(), Look::Current);
  EXPECT_TRUE(InsideViewport(d, selected));

  // The wheel takes the list to its end, where the last row and the coming-soon cell show whole.
  const eng::Vec2 middle{270, 480};
  input.MoveTo(middle);
  // The limit of 200 turns ends the loop if the wheel has no effect, and the offset check below
  // then fails.
  for (int i = 0; i < 200 && d->scroll->offset() < d->scroll->MaxOffset(); ++i) {
    input.ScrollWheel(-3);
    engine.Frame(1 / 60.0f);
  }
  EXPECT_FLOAT_EQ(d->scroll->offset(), d->scroll->MaxOffset());
  auto* soon = dynamic_cast<LevelListItem*>(list->CellContainers().back()->Element());
  ASSERT_NE(soon, nullptr) << "the coming-soon cell";
  EXPECT_EQ(soon->look(), Look::ComingSoon);
  EXPECT_TRUE(InsideViewport(d, soon));
  // The coming-soon cell takes the last container, so level 450 is in the one before it.
  auto* last = dynamic_cast<LevelListItem*>(list->CellContainers()[list->CellContainers().size() - 2]->Element());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->itemData.level, 450);
  // Never more cells than the rows a viewport can touch, plus one on each side.
  const int rows = static_cast<int>(d->scroll->ViewportExtent() / list->CellHeight()) + 4;
  // Example for the 4: a viewport 5.5 rows high gives 5 after the cast, can touch 7 rows when the
  // first and last are cut, and with a spare row on each side needs 9.
  EXPECT_LE(list->CellCount(), rows * list->CellColumnCount());
  const int cells = list->CellCount();
  d->levelListLeader->ScrollToCell(0);
  EXPECT_EQ(list->CellCount(), cells) << "back at the top with the same cells";
}

TEST_F(HomeScreensTest, AnUnlockedCellStartsItsLevelAndALockedOneDoesNot) {
  Progress(30, 30);
  struct Case {
    int level;
    LevelType type;
    bool starts;
  };
  const Case cases[] = {
      {12, LevelType::Main, true},
      {15, LevelType::Special, true},
      {21, LevelType::Bonus, true},  // the bonus level in front of 21
      {31, LevelType::Main, false},  // locked
      {31, LevelType::Bonus, false},
      {451, LevelType::None, false},  // coming soon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Emptied so that the count and the last event below belong to this click alone.
    raised.clear();
    // A case that starts a level leaves that level selected; back at 30, the locked cases can show
    // that nothing changed.
    LevelManager::currentSelectLevel = 30;
    LevelListDialog* d = OpenList();
    ASSERT_NE(d, nullptr);
    LevelListItem* cell = CellInView(d, IndexOf(d, c.level, c.type));
    ASSERT_NE(cell, nullptr);
    Click(cell->button);
    Frames(5);
    if (c.starts) {
      // Has to be an assert, because back() on an empty list is undefined.
      ASSERT_EQ(Count(AppEventType::GO_GAME), 1);
      EXPECT_EQ(raised.back().info->gameMode, GameMode::Main);
      EXPECT_EQ(raised.back().info->levelType, c.type);
      EXPECT_EQ(LevelManager::currentSelectLevel, c.level);
      EXPECT_EQ(Showing(LevelListDialog::kName), 0);
    } else {
      EXPECT_EQ(Count(AppEventType::GO_GAME), 0);
      EXPECT_EQ(LevelManager::currentSelectLevel, 30);
      EXPECT_EQ(Showing(LevelListDialog::kName), 1);
      // A refused click leaves the list open, and the next turn's ShowDialog would then return
      // null.
      Dialog::CloseAllDialogs(false);
      Frames(2);
    }
  }
}

TEST_F(HomeScreensTest, TheSwitchesStoreTheirOwnKeysAndReadBack) {
  struct Case {
    OptionType type;
    const char* key;
    const char* otherKey;
  };
  const Case cases[] = {{OptionType::Music, GameOptions::MusicOptionKey, GameOptions::SfxOptionKey},
                        {OptionType::Sound, GameOptions::SfxOptionKey, GameOptions::MusicOptionKey}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Drops the options held in memory, so that the dialog works from what is stored.
    GameOptions::ResetInstance();
    SettingDialog* d = SettingDialog::ShowDialog();
    ASSERT_NE(d, nullptr);
    Frames();
    OptionButton* option = c.type == OptionType::Music ? d->musicSwitch : d->soundSwitch;
    EXPECT_TRUE(option->onImg->activeSelf());
    Click(option->button);
    // The default of -1 matches neither switch state, so a key that was not written fails here.
    // For the other key the default is 1, since it may be absent or still on.
    EXPECT_EQ(CPlayerPrefs::GetInt(c.key, -1), 0);
    EXPECT_EQ(CPlayerPrefs::GetInt(c.otherKey, 1), 1) << "the other switch is untouched";
    EXPECT_FALSE(option->onImg->activeSelf());
    EXPECT_TRUE(option->offImg->activeSelf());
    EXPECT_EQ(audio->musicMuted(), c.type == OptionType::Music) << "music goes quiet at once, and only for music";
    // A new start reads the switch as it was left.
    Dialog::CloseAllDialogs(false);
    Frames(2);
    GameOptions::ResetInstance();
    d = SettingDialog::ShowDialog();
    Frames();
    option = c.type == OptionType::Music ? d->musicSwitch : d->soundSwitch;
    EXPECT_TRUE(option->offImg->activeSelf());
    // The second click also puts the key back to 1, so the next case starts with both switches on.
    Click(option->button);
    EXPECT_EQ(CPlayerPrefs::GetInt(c.key, -1), 1);
    EXPECT_FALSE(audio->musicMuted());
    Dialog::CloseAllDialogs(false);
    Frames(2);
  }
}

TEST_F(HomeScreensTest, TheTwelfthTapOnTheVersionOpensTheLevelJumpOnlyInDebugMode) {
  struct Case {
    bool debug;
    int taps;
    bool opens;
  };
  // 11 and 12 taps pin the threshold from both sides; without debug mode even 30 taps open
  // nothing.
  const Case cases[] = {{true, 11, false}, {true, 12, true}, {false, 12, false}, {false, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.taps) + (c.debug ? " debug" : ""));
    // The flag is captured by value because the source stays installed after this turn of the
    // loop. For a debug case it returns {"is_debug_mode":1}.
    ConfigController::SetConfigSource([debug = c.debug](bool) {
      return std::string("{\"is_debug_mode\":") + (debug ? "1" : "0") + "}";
    });
    SettingDialog* d = SettingDialog::ShowDialog();
    ASSERT_NE(d, nullptr);
    Frames();
    // The lookup goes by object names, so renaming "Frame" or "Version" in the dialog breaks this
    // test.
    eng::Button* version = d->gameObject()->transform()->Find("Frame")->Find("Version")->gameObject()->GetComponent<eng::Button>();
    for (int i = 0; i < c.taps; ++i) Click(version);
    Frames();
    EXPECT_EQ(Showing(JumpLevelDialog::kName), c.opens ? 1 : 0);
    // The level jump takes the place of the settings dialog, so just one of the two is showing at
    // the end.
    EXPECT_EQ(Showing(SettingDialog::kName), c.opens ? 0 : 1);
    Dialog::CloseAllDialogs(false);
    Frames(2);
  }
}

TEST_F(HomeScreensTest, TheLinksGoThroughThePlatform) {
  std::vector<std::string> calls;
  Reg::SetPlatformAPI(std::make_unique<CountingLinks>(&calls));
  SettingDialog* d = SettingDialog::ShowDialog();
  ASSERT_NE(d, nullptr);
  Frames();
  for (const char* label : {"Rate Us", "Feedback", "Share"}) Click(ButtonOf(d, label));
  // Comparing the whole vector checks the order too, and catches a button that calls the wrong
  // link or calls it twice.
  EXPECT_EQ(calls, (std::vector<std::string>{"rate", "contact", "share"}));
}

}  // namespace
