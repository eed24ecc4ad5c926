/*
 * Checks the path from CSV text to rows, from rows to a keyed table, and from the table to the
 * binder that hands it out. The first tests use a small Row type and the binder directly; the last
 * two go through TableSetter, with the game's own resources and with deliberately bad files.
 * Bindings are static and outlive a test, so the fixture removes them after each one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/resources/TextResources.h"
#include "game/framework/GameResources.h"
#include "game/framework/bind/Binder.h"
#include "game/framework/table/Table.h"
#include "game/framework/table/TableSetter.h"
#include "game/meta/prop/PropModel.h"

namespace fs = std::filesystem;

namespace {
// The least a row type supplies here: a table name, a key and the mapping from column names to
// fields.
struct Row {
  static constexpr const char* kTableName = "Row";
  int id = 0;
  std::string name;
  int GetKey() const { return id; }
  static void DescribeCsv(CsvColumns<Row>& c) {
    c.Add("id", &Row::id);
    c.Add("name", &Row::name);
  }
};

std::vector<std::string> Names(const std::vector<const Row*>& rows) {
  std::vector<std::string> out;
  for (const Row* r : rows) out.push_back(r->name);
  return out;
}

struct Service {
  virtual ~Service() = default;
  virtual int Value() const { return 1; }
};
struct OtherService : Service {
  int Value() const override { return 2; }
};
// Asks the binder for itself while it is being made: a cycle.
struct Loop {
  // The constructor runs inside the binder's own GetInstance call, so each attempt nests one level
  // deeper until the binder throws.
  Loop() { Binder::GetInstance<Loop>(); }
};

class TableBinderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Binder::UnBind<Service>();
    Binder::UnBind<Loop>();
    Binder::UnBind<Table<Row>>();
    TableSetter::UnBindAll();
    std::error_code ec;
    // The error code overload does not throw if the removal fails, and an empty path means no
    // folder was made.
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  // A resources folder holding one CSV/PropModel.csv with `text`.
  eng::TextResources Folder(const std::string& text) {
    // The process id keeps test processes running side by side out of each other's files. Calls
    // within one process reuse the folder and overwrite the file.
    dir = fs::temp_directory_path() / ("bb_tables_" + std::to_string(::getpid()));
    fs::create_directories(dir / "CSV");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the resources are read.
    std::ofstream(dir / "CSV" / "PropModel.csv") << text;
    return eng::TextResources(dir);
  }
  fs::path dir;
};
}  // namespace

TEST_F(TableBinderTest, RepeatedKeysGiveListsAndNoSingleRow) {
  Table<Row> table(CsvHelper::ReadContent<Row>("id,name\n2,b1\n1,a\n2,b2\n3,c\n2,b3\n"));
  ASSERT_NE(table.GetModel(1), nullptr);
  EXPECT_EQ(table.GetModel(1)->name, "a");
  // Key 2 occurs three times, so it has a list but no single row. Key 1 occurs once and is the
  // reverse: a single row but no list.
  EXPECT_EQ(table.GetModel(2), nullptr);
  ASSERT_NE(table.GetAllModel(2), nullptr);
  EXPECT_EQ(Names(*table.GetAllModel(2)), (std::vector<std::string>{"b1", "b2", "b3"}));
  EXPECT_EQ(table.GetAllModel(1), nullptr);
  EXPECT_EQ(table.GetModel(9), nullptr);
  // Single keys in file order, then the repeated key's rows.
  EXPECT_EQ(Names(table.GetAllModel()), (std::vector<std::string>{"a", "c", "b1", "b2", "b3"}));
  EXPECT_EQ(table.Data().size(), 5u);
}

TEST_F(TableBinderTest, ABoundTableIsTheSameObjectEveryTimeAndNoneBeforeBinding) {
  EXPECT_EQ(Table<Row>::Ins(), nullptr);
  auto table = std::make_shared<Table<Row>>(CsvHelper::ReadContent<Row>("id,name\n1,a\n"));
  // Bound as a single under the no-name entry, which is the one Ins() looks up.
  Binder::Bind<Table<Row>>().To(table).ToSingle(Binding<Table<Row>>::NONE_NAME);
  EXPECT_EQ(Table<Row>::Ins().get(), table.get());
  EXPECT_EQ(Table<Row>::Ins().get(), table.get());
}

TEST_F(TableBinderTest, FactoriesMakeAnewUnlessMarkedSingleAndNamesMoveTheDefault) {
  Binder::Bind<Service>().To<OtherService>();
  auto a = Binder::GetInstance<Service>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Value(), 2);
  // The first object is still held by a, so a new one cannot happen to reuse its address.
  EXPECT_NE(a.get(), Binder::GetInstance<Service>().get());

  // Marks the existing binding as single; the factory set above stays in use.
  Binder::Bind<Service>().ToSingle();
  auto first = Binder::GetInstance<Service>();
  EXPECT_EQ(first.get(), Binder::GetInstance<Service>().get());

  // The default entry moves to the name: asking without one finds nothing.
  Binder::Bind<Service>().UnBindAll().To<OtherService>().ToName("x");
  EXPECT_EQ(Binder::GetInstance<Service>(), nullptr);
  ASSERT_NE(Binder::GetInstance<Service>("x"), nullptr);
  Binder::UnBind<Service>();
  EXPECT_EQ(Binder::GetBind<Service>(), nullptr);
  EXPECT_EQ(Binder::GetInstance<Service>("x"), nullptr);
}

TEST_F(TableBinderTest, ACycleFailsAfterTheNestingLimitAndLeavesTheBinderUsable) {
  Binder::Bind<Loop>().To<Loop>();
  try {
    Binder::GetInstance<Loop>();
    FAIL() << "a cycle resolved";
  } catch (const InjectException& e) {
    // The message has to state the nesting limit, which is 100.
    EXPECT_NE(std::string(e.what()).find("100"), std::string::npos) << e.what();
  }
  // The nesting count must unwind with the exception, or later lookups would start part way to the
  // limit.
  EXPECT_EQ(Binder::LockCount(), 0);
  Binder::Bind<Service>().To<Service>();
  ASSERT_NE(Binder::GetInstance<Service>(), nullptr);
}

TEST_F(TableBinderTest, TheShippedPropsTableBindsWithTheRowsTheGameNeeds) {
  std::string error;
  ASSERT_TRUE(TableSetter::BindAll(GameResources::Text(), error)) << error;
  auto table = Table<PropModel>::Ins();
  ASSERT_NE(table, nullptr);
  std::vector<int> ids;
  for (const PropModel* m : table->GetAllModel()) ids.push_back(m->id);
  // An exact list in file order, so adding, removing or reordering shipped rows means changing
  // this line.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
  // Row 2 is left out: these checks, including a numeric argument from 1 to 1000, are made only
  // for the other four.
  for (int id : {1, 3, 4, 5}) {
    const PropModel* m = table->GetModel(id);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->ArgInt(1, 1000).has_value()) << id << ": " << m->arg;
    EXPECT_GE(m->unlockLevel, 1);
    EXPECT_FALSE(m->name.empty());
    EXPECT_FALSE(m->des.empty());
  }
}

TEST_F(TableBinderTest, ABadPropsTableIsRefusedWithOneLineNamingIt) {
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"an unknown column", "id,name,price\n1,a,3\n", "column \"price\" matches no field"},
      {"a word for a number", "id,name,unlockLevel\n1,a,three\n", "line 2, column \"unlockLevel\""},
      {"a cell never closed", "id,name\n1,\"open\n", "never closed"},
      {"a short row", "id,name,des\n1,a\n", "2 cells, the header has 3"},
      {"no header", "# only notes\n", "no header line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::TextResources res = Folder(c.text);
    std::string error;
    EXPECT_FALSE(TableSetter::BindAll(res, error));
    EXPECT_NE(error.find("CSV/PropModel"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(Table<PropModel>::Ins(), nullptr);
  }
  std::string error;
  // A missing folder is reported through the same error string, here compared in full.
  EXPECT_FALSE(TableSetter::BindAll(eng::TextResources(fs::temp_directory_path() / "bb_no_such_tables"), error));
  EXPECT_EQ(error, "CSV/PropModel: no such resource");
}
