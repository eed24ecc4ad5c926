#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/list/ListLeader.h"

using namespace eng;

namespace {

// A cell that remembers what it was given.
class NumberCell : public ListCellT<int> {
 public:
  void SetData(const int& value) override {
    data = value;
    ++sets;
  }
  int data = -1;
  int sets = 0;
};

// 100 × 100 cells, four to a row.
class NumberLeader : public ListLeader<int, NumberCell> {
 public:
  void GetModels() override {}
  float CellHeight() const override { return 100; }
  float CellWidth() const override { return 100; }
  int CellColumnCount() const override { return 4; }
};

class ListLeaderTest : public ::testing::Test {
 protected:
  static constexpr int kModels = 450;

  Engine engine;
  NumberLeader* list = nullptr;
  ScrollRect* scroll = nullptr;

  void SetUp() override {
    Engine::Service<Camera>().SetViewport(540, 960);
    Input::Install(engine);
    Renderer::Install(engine, std::make_shared<NullRenderer>());
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    // A viewport exactly five rows high.
    GameObject* view = GameObject::Create("Viewport", root->transform());
    view->AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{400, 500});
    view->AddComponent<Image>(Color::Black());
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    GameObject* contentObject = GameObject::Create("Content", view->transform());
    auto* content = contentObject->AddComponent<RectTransform>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    scroll->content = content;

    list = root->AddComponent<NumberLeader>();
    list->scrollRect = scroll;
    list->scrollContents = {content};
    list->cellPrefab = [](Transform* parent) {
      GameObject* go = GameObject::Create("Cell", parent);
      go->AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{90, 90});
      return go->AddComponent<NumberCell>();
    };
    list->SetupModels(Models(kModels));
    list->EnableList();
  }

  static std::vector<int> Models(int n) {
    std::vector<int> m;
    for (int i = 0; i < n; ++i) m.push_back(1000 + i);  // not the index, so a mix-up shows
    return m;
  }

  NumberCell* CellOf(int index) const {
    return static_cast<NumberCell*>(list->CellContainers()[static_cast<size_t>(index)]->Element());
  }

  // Rows whose containers hold a cell, checking on the way that each holds its own model.
  std::set<int> RowsWithCells() const {
    std::set<int> rows;
    for (int i = 0; i < list->Size(); ++i) {
      NumberCell* cell = CellOf(i);
      if (!cell) continue;
      EXPECT_EQ(cell->data, 1000 + i) << "model " << i;
      EXPECT_TRUE(cell->gameObject()->activeInHierarchy()) << "model " << i;
      rows.insert(i / 4);
    }
    return rows;
  }

  // Every model of the rows in view has its cell, and nothing outside them.
  void ExpectWindow(int firstVisibleRow, int lastVisibleRow) {
    const int lastRow = (list->Size() + 3) / 4 - 1;
    const int from = std::max(0, firstVisibleRow - 1), to = std::min(lastRow, lastVisibleRow + 1);
    std::set<int> expected;
    for (int r = from; r <= to; ++r) expected.insert(r);
    EXPECT_EQ(RowsWithCells(), expected);
    for (int i = from * 4; i < std::min(list->Size(), (to + 1) * 4); ++i) EXPECT_NE(CellOf(i), nullptr) << i;
  }
};

TEST_F(ListLeaderTest, OnlyTheRowsInViewAndOneEachSideHoldCells) {
  // At the top: rows 0 to 5 show (the sixth only at its edge), and there is no row above.
  ExpectWindow(0, 5);
  EXPECT_EQ(list->CellsInUse(), 7 * 4);
  // Half a row down: rows 2 to 7 touch the viewport, so 8 rows (32 cells) hold cells.
  scroll->SetOffset(250);
  ExpectWindow(2, 7);
  EXPECT_EQ(list->CellsInUse(), 8 * 4);
  // 450 containers, one per model, but never more cells than one window's worth.
  EXPECT_EQ(static_cast<int>(list->CellContainers().size()), kModels);
  EXPECT_LE(list->CellCount(), 8 * 4);
}

TEST_F(ListLeaderTest, ScrollingThroughTheWholeListBothWaysKeepsTheCellCountAndTheRightItems) {
  scroll->SetOffset(250);
  const int cells = list->CellCount();
  const float end = scroll->MaxOffset();
  // A step that is not a whole row, so every phase of a row is seen.
  for (float at = 0; at <= end + 37; at += 37) {
    scroll->SetOffset(at);
    const int first = static_cast<int>(scroll->offset() / 100);
    ExpectWindow(first, static_cast<int>((scroll->offset() + 500) / 100));
    ASSERT_EQ(list->CellCount(), cells) << "at " << at;
  }
  for (float at = end; at >= -37; at -= 37) {
    scroll->SetOffset(at);
    ExpectWindow(static_cast<int>(scroll->offset() / 100), static_cast<int>((scroll->offset() + 500) / 100));
    ASSERT_EQ(list->CellCount(), cells) << "at " << at;
  }
  EXPECT_EQ(list->CellCount() - list->CellsInUse(), static_cast<int>(list->cellReusePool.size()));
}

TEST_F(ListLeaderTest, TheLastRowIsReachedAndNothingScrollsPastIt) {
  // 450 models in rows of 4: 113 rows, the last holding two.
  EXPECT_FLOAT_EQ(scroll->MaxOffset(), 113 * 100 - 500);
  list->ScrollToCell(kModels - 1);
  EXPECT_FLOAT_EQ(scroll->offset(), scroll->MaxOffset()) << "the last row stops at the bottom edge";
  ExpectWindow(108, 112);
  ASSERT_NE(CellOf(kModels - 1), nullptr);
  EXPECT_EQ(CellOf(kModels - 1)->data, 1000 + kModels - 1);
  scroll->SetOffset(1e9f);
  EXPECT_FLOAT_EQ(scroll->offset(), scroll->MaxOffset());
  // Row 0 at the top; a negative offset is held to it.
  list->ScrollToCell(0);
  EXPECT_FLOAT_EQ(scroll->offset(), 0);
  scroll->SetOffset(-300);
  EXPECT_FLOAT_EQ(scroll->offset(), 0);
  ExpectWindow(0, 5);
}

TEST_F(ListLeaderTest, AViewportThatGrowsOrShrinksRefillsTheWindow) {
  scroll->SetOffset(scroll->MaxOffset());
  auto* view = scroll->GetComponent<RectTransform>();
  view->sizeDelta.y = 900;  // a taller window: nine rows show
  engine.Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(scroll->offset(), 113 * 100 - 900) << "held to the content's end";
  ExpectWindow(104, 112);
  view->sizeDelta.y = 300;
  engine.Frame(1 / 60.f);
  ExpectWindow(static_cast<int>(scroll->offset() / 100), static_cast<int>((scroll->offset() + 300) / 100));
}

TEST_F(ListLeaderTest, AScrollWithinTheSameRowsLeavesTheCellsAlone) {
  scroll->SetOffset(210);
  int sets = 0;
  for (int i = 0; i < list->Size(); ++i)
    if (NumberCell* c = CellOf(i)) sets += c->sets;
  scroll->SetOffset(240);  // still rows 2 to 7
  int after = 0;
  for (int i = 0; i < list->Size(); ++i)
    if (NumberCell* c = CellOf(i)) after += c->sets;
  EXPECT_EQ(after, sets);
}

TEST_F(ListLeaderTest, ShrinkingTheModelsRemovesTheirContainersAndGrowingAddsThemAtTheEnd) {
  list->ScrollToCell(kModels - 1);
  list->SetupModels(Models(10));
  list->SetData(true);
  engine.Frame(1 / 60.f);  // destroyed containers are gone at the frame's end
  EXPECT_EQ(static_cast<int>(list->CellContainers().size()), 10);
  EXPECT_FLOAT_EQ(scroll->MaxOffset(), 0) << "three rows fit the viewport";
  EXPECT_FLOAT_EQ(scroll->offset(), 0);
  ExpectWindow(0, 2);
  EXPECT_EQ(list->CellsInUse(), 10);
  list->SetupModels(Models(30));
  list->SetData(true);
  EXPECT_EQ(static_cast<int>(list->CellContainers().size()), 30);
  ExpectWindow(0, 5);
  EXPECT_LE(list->CellCount(), 8 * 4) << "surplus cells wait on the stack";
}

}  // namespace
