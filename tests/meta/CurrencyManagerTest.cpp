/*
 * Checks the balances, prop stock and change events of CurrencyManager, and what is left of them
 * after damage to the preferences file. Most tests change a balance, call Restart to read the
 * files again, and compare. Each change is saved at once and the save before it stays as a backup,
 * so the recovery tests choose their last change to tell the two files apart. The final test
 * exercises CountChangeEvent alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <vector>

#include "MetaDataFolder.h"
#include "game/framework/storage/CPlayerPrefs.h"

namespace {

class CurrencyManagerTest : public MetaDataFolder {
 protected:
  CurrencyManager& cm() { return CurrencyManager::Instance(); }
};

TEST_F(CurrencyManagerTest, FreshInstallBalancesAndReadsStoreNothing) {
  EXPECT_EQ(cm().Coins(), 100);
  EXPECT_EQ(cm().Star(), 0);
  // Props are counted per id, so the balance of the Prop type below stays 0 although each id
  // starts with 3.
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(cm().PropByID(id), 3) << id;
  EXPECT_EQ(cm().GetCurrencyBalanceByType(CurrencyType::Coin), 100);
  EXPECT_EQ(cm().GetCurrencyBalanceByType(CurrencyType::Star), 0);
  EXPECT_EQ(cm().GetCurrencyBalanceByType(CurrencyType::Prop), 0);
  EXPECT_FALSE(CPlayerPrefs::HasKey("Coins"));
  EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
}

TEST_F(CurrencyManagerTest, EarnAndSpendRaiseEventsReportCoinsAndAreSavedAtOnce) {
  std::vector<int> money, stars;
  cm().EvtMoneyChange.Subscribe([&](int v) { money.push_back(v); });
  cm().EvtStarChange.Subscribe([&](int v) { stars.push_back(v); });
  std::vector<std::pair<VirtualEarnOrigin, int>> earned;
  std::vector<std::pair<std::string, int>> spent;
  cm().onEarn = [&](VirtualEarnOrigin o, CurrencyType t, int v) {
    EXPECT_EQ(t, CurrencyType::Coin);
    earned.emplace_back(o, v);
  };
  cm().onSpend = [&](const std::string& what, CurrencyType, int v) { spent.emplace_back(what, v); };

  cm().Add(CurrencyType::Coin, 10000, VirtualEarnOrigin::None);  // the test-mode cheat
  cm().Reduce(CurrencyType::Coin, 100, "buy_props");
  cm().Add(CurrencyType::Star, 2, VirtualEarnOrigin::None);
  cm().Add(CurrencyType::Prop, 5, VirtualEarnOrigin::None);  // props have their own stock calls

  // From the starting 100: plus 10000 raises 10100, minus 100 raises 10000. Events carry the new
  // balance, whereas onEarn and onSpend get the amount.
  EXPECT_EQ(money, (std::vector<int>{10100, 10000}));
  EXPECT_EQ(stars, std::vector<int>{2});
  ASSERT_EQ(earned.size(), 1u);  // stars are never reported as coin earnings
  EXPECT_EQ(earned[0], std::make_pair(VirtualEarnOrigin::None, 10000));
  EXPECT_EQ(spent, (std::vector<std::pair<std::string, int>>{{"buy_props", 100}}));

  Restart();  // no explicit save: a crash right after the change keeps it
  EXPECT_EQ(cm().Coins(), 10000);
  EXPECT_EQ(cm().Star(), 2);
  EXPECT_EQ(cm().PropByID(1), 3);
}

TEST_F(CurrencyManagerTest, PropStockNeverGoesBelowZero) {
  struct Case {
    int start, val;
    bool isAdd;
    int expected;
  };
  // The result is held between 0 and INT_MAX: 1 - 2 gives 0, and 2 - INT_MIN, which an int can't
  // hold, gives INT_MAX.
  const Case cases[] = {{1, 2, false, 0}, {3, 1, false, 2}, {0, 1, false, 0}, {0, 1, true, 1},
                        {3, 5, true, 8},  {INT_MAX, 1, true, INT_MAX}, {2, INT_MIN, false, INT_MAX}};
  for (const Case& c : cases) {
    CPlayerPrefs::SetInt(CurrencyManager::PropKey(3), c.start);
    std::vector<int> got;
    auto token = cm().EvtHintsChange.Subscribe([&](int v) { got.push_back(v); });
    cm().ReducePropByID(3, c.val, c.isAdd);
    // The handler refers to got, which ends with this pass, so it must be removed before the next
    // one.
    cm().EvtHintsChange.Unsubscribe(token);
    EXPECT_EQ(cm().PropByID(3), c.expected) << c.start << " " << c.val << " " << c.isAdd;
    // One event per call with the resulting stock, even when nothing changed, as for 0 - 1.
    EXPECT_EQ(got, std::vector<int>{c.expected});
  }
  // Reading the int entry as a string yields the fallback.
  EXPECT_EQ(CPlayerPrefs::GetString("PlayerProp_3", "?"), "?");  // stored as an int under the id's key
  EXPECT_EQ(cm().PropByID(4), 3);
}

// Unlike prop stock, balances may go negative: 100 - 150 is -50. They stop at the int limits, so
// INT_MAX - 5 + 10000 is INT_MAX and INT_MIN + 1 - 10 is INT_MIN.
TEST_F(CurrencyManagerTest, BalancesAreNotClampedAtZeroButNeverWrap) {
  cm().Reduce(CurrencyType::Coin, 150, "revive");
  EXPECT_EQ(cm().Coins(), -50);  // callers check the price first
  cm().SetCoins(INT_MAX - 5);
  cm().Add(CurrencyType::Coin, 10000, VirtualEarnOrigin::None);
  EXPECT_EQ(cm().Coins(), INT_MAX);
  cm().SetStar(INT_MIN + 1);
  cm().Reduce(CurrencyType::Star, 10, "");
  EXPECT_EQ(cm().Star(), INT_MIN);
}

TEST_F(CurrencyManagerTest, DamagedPreferencesLoseAtMostTheLastChange) {
  cm().Add(CurrencyType::Coin, 50, VirtualEarnOrigin::CommonLevelFinish);
  cm().Add(CurrencyType::Star, 2, VirtualEarnOrigin::None);
  cm().ReducePropByID(2, 1, false);
  cm().Add(CurrencyType::Coin, 30, VirtualEarnOrigin::CommonLevelFinish);  // the last save
  // The file now holds 180 coins and its backup 150, so reading 150 below proves that the backup
  // was used.
  const std::string good = eng::AtomicFile::Read(PrefsFile()).value();
  // The explicit length keeps the zero bytes, which a plain C string would end at. "[]" is valid
  // JSON but still counts as damage, since it is not an object.
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string("\0\0\0\0", 4), std::string("[]")}) {
    WriteRaw(PrefsFile(), bad);
    Restart();
    EXPECT_EQ(cm().Coins(), 150);
    EXPECT_EQ(cm().Star(), 2);
    EXPECT_EQ(cm().PropByID(2), 2);
    // Play on: the next change saves again and survives a clean restart.
    cm().Add(CurrencyType::Coin, 30, VirtualEarnOrigin::CommonLevelFinish);
    Restart();
    EXPECT_EQ(cm().Coins(), 180);
    // The same last two saves again (150, then 180) for the next kind of damage.
    cm().SetCoins(150);
    cm().Add(CurrencyType::Coin, 30, VirtualEarnOrigin::CommonLevelFinish);
  }
  // Each of the three damaged files was set aside under the next free number, without replacing an
  // earlier one.
  EXPECT_TRUE(std::filesystem::exists(PrefsFile() + ".corrupt-3"));
}

TEST_F(CurrencyManagerTest, CrashBetweenTheRenamesOfASaveKeepsTheSaveBefore) {
  cm().Add(CurrencyType::Coin, 50, VirtualEarnOrigin::None);
  // Leaves 175 in the file and 150 in the backup, so the 150 expected below can only come from the
  // backup.
  cm().Add(CurrencyType::Coin, 25, VirtualEarnOrigin::None);
  // The old file became the backup; the new one never arrived.
  std::filesystem::remove(PrefsFile());
  // A half-written temporary file must not be taken for a save.
  WriteRaw(PrefsFile() + ".tmp-abc123", "{\"Coins\": {\"in");
  Restart();
  EXPECT_EQ(cm().Coins(), 150);
  EXPECT_TRUE(std::filesystem::exists(PrefsFile()));  // put back at once
}

TEST_F(CurrencyManagerTest, BothFilesDamagedStartsFromDefaultsWithoutCrashing) {
  cm().Add(CurrencyType::Coin, 50, VirtualEarnOrigin::None);
  cm().Add(CurrencyType::Coin, 25, VirtualEarnOrigin::None);
  WriteRaw(PrefsFile(), "{broken");
  WriteRaw(eng::AtomicFile::BackupPathOf(PrefsFile()), "also broken");
  Restart();
  EXPECT_EQ(cm().Coins(), 100);
  EXPECT_TRUE(std::filesystem::exists(PrefsFile() + ".corrupt-1"));
  // The file and its backup are set aside separately, each with its own numbering.
  EXPECT_TRUE(std::filesystem::exists(eng::AtomicFile::BackupPathOf(PrefsFile()) + ".corrupt-1"));
}

TEST(CountChangeEventTest, HandlersMayChangeTheListWhileItIsRaised) {
  CountChangeEvent evt;
  std::vector<std::string> calls;
  // Declared before the first handler, which captures it by reference and so sees the token
  // assigned later.
  CountChangeEvent::Token second = 0;
  auto first = evt.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    evt.Unsubscribe(second);  // removed before its turn: not called
    evt.Subscribe([&](int v) { calls.push_back("late " + std::to_string(v)); });
  });
  second = evt.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
  evt.Raise(7);
  // A handler added during a raise waits for the next one, so "late" is missing for 7 and appears
  // for 8.
  EXPECT_EQ(calls, std::vector<std::string>{"first 7"});
  evt.Unsubscribe(first);
  evt.Raise(8);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "late 8"}));
  // A null handler is refused with token 0 and not added: the count of 1 is the "late" handler.
  EXPECT_EQ(evt.Subscribe(nullptr), 0);
  EXPECT_EQ(evt.Count(), 1u);
}

}  // namespace
