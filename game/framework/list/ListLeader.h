#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/list/DirType.h"
#include "game/framework/list/ListCell.h"
#include "game/framework/list/ListCellContainer.h"

// A scrolling list of many models shown through few cells. Every model has a light container that
// keeps its place in the content; only the containers of the rows in view, widened by one row on each
// side, hold a cell, and cells that leave the window wait on a reuse stack. However long the list,
// the number of cells stays that of the window (plus two rows).
//
// The owner gives the models (SetupModels), calls EnableList() to build and fill the list and
// ScrollToCell(index) to bring a model's row to the top; scrolling refills the list by itself. A
// subclass gives the cell size, the column count and the cell set-up.
template <class TModel, class TCell>
class ListLeader : public eng::Component {
 public:
  using CellFactory = std::function<TCell*(eng::Transform* parent)>;
  using ContainerFactory = std::function<ListCellContainer*(eng::Transform* parent)>;

  DirType dirType = DirType::Vertical;
  CellFactory cellPrefab;                   // makes a cell when the reuse stack is empty
  eng::ScrollRect* scrollRect = nullptr;    // viewport and content
  std::vector<eng::RectTransform*> scrollContents;  // the content of each group of cells
  ContainerFactory cellContainerPrefab;     // one container per model; an empty one when unset

  const std::vector<ListCellContainer*>& CellContainers() const { return containers_; }

  virtual void GetModels() = 0;
  virtual float CellHeight() const = 0;
  virtual float CellWidth() const = 0;
  virtual float GroupSpacing() const { return 100; }
  virtual int CellColumnCount() const = 0;
  virtual void SetupModels(std::vector<TModel> list) { models = std::move(list); }
  virtual void EnableList() { LoadCells(); }

  float cellSize() const { return dirType == DirType::Vertical ? CellHeight() : CellWidth(); }

  void LoadCells() {
    TryInit();
    SetData(true);
  }

  void SetData(bool isRefresh) {
    InitCellContainers();
    CalculateVisibleRowRange();
    AdjustCurrentCells(isRefresh);
  }

  // Brings the row of model `index` to the top, as far as the content reaches: the last rows stop at
  // the viewport's bottom rather than leaving it empty.
  void ScrollToCell(int index) {
    const float offset = std::max(0.0f, CellHeight() * static_cast<float>(CalculateCellRow(index)));
    if (scrollRect) {
      scrollRect->SetOffset(offset);  // held to the content; the change refills the list
      OnValueChanged();
    }
  }

  void OnUpdate() {
    for (int row = minRowIndex; row <= maxRowIndex; ++row) {
      auto it = allCellsByRow.find(row);
      if (it == allCellsByRow.end()) continue;
      for (int index : it->second)
        if (ListCell* cell = containers_[static_cast<size_t>(index)]->Element()) cell->OnUpdate();
    }
  }

  void RecycleCell(int index) {
    if (index < 0 || index >= static_cast<int>(containers_.size())) return;
    ListCellContainer* container = containers_[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<TCell*>(container->Element())) {
      cellReusePool.push_back(cell);
      container->SetElement(nullptr);
    }
  }

  void RecycleCellByRow(int row) {
    auto it = allCellsByRow.find(row);
    if (it == allCellsByRow.end()) return;
    for (int index : it->second) RecycleCell(index);
  }

  const std::vector<TModel>& GetDataList() const { return models; }
  int Size() const { return static_cast<int>(models.size()); }

  // Cells made so far: those in containers and those on the reuse stack.
  int CellCount() const { return cellsMade_; }
  // Containers holding a cell now.
  int CellsInUse() const {
    int n = 0;
    for (const ListCellContainer* c : containers_) n += c->Element() ? 1 : 0;
    return n;
  }
  int RowCount() const {
    const int columns = std::max(1, CellColumnCount());
    return (Size() + columns - 1) / columns;
  }

  int minCellRow = 0, maxCellRow = 0;
  int minRowIndex = 0, maxRowIndex = 0;
  std::vector<int> groupContentCap;
  float cellHeight = 0, cellWidth = 0;
  bool isLoaded = false;
  std::map<int, std::vector<int>> allCellsByRow;
  std::vector<TModel> models;
  std::vector<TCell*> cellReusePool;

 protected:
  virtual void InitCellContainers() {
    const int count = Size();
    if (static_cast<int>(containers_.size()) < count) {
      CalculateGroupContentCap();
      for (int index = static_cast<int>(containers_.size()); index < count; ++index) {
        ListCellContainer* container = MakeContainer(GetScrollContent(index));
        if (auto* rt = container->GetComponent<eng::RectTransform>()) rt->sizeDelta = {cellWidth, cellHeight};
        containers_.push_back(container);
        allCellsByRow[CalculateCellRow(index)].push_back(index);
        PlaceContainer(container, index);
      }
    } else if (static_cast<int>(containers_.size()) > count) {
      for (int index = count; index < static_cast<int>(containers_.size()); ++index) {
        auto row = allCellsByRow.find(CalculateCellRow(index));
        if (row != allCellsByRow.end()) {
          auto& list = row->second;
          list.erase(std::remove(list.begin(), list.end(), index), list.end());
          if (list.empty()) allCellsByRow.erase(row);
        }
        RecycleCell(index);
        eng::Destroy(containers_[static_cast<size_t>(index)]->gameObject());
      }
      containers_.resize(static_cast<size_t>(count));
      CalculateGroupContentCap();
    }
    SizeContent();
    // A shorter content may end above the offset: held to its end (the listeners refill the list).
    if (scrollRect && scrollRect->offset() > scrollRect->MaxOffset()) scrollRect->SetOffset(scrollRect->offset());
  }

  virtual void ElementInit(ListCellContainer* container, const TModel& model, int index) {
    if (auto* cell = dynamic_cast<TCell*>(container->Element())) cell->SetData(model);
  }

  virtual void CalculateGroupContentCap() {
    groupContentCap.assign(1, Size());
  }

  virtual int CalculateCellRow(int index) const {
    const int columns = std::max(1, CellColumnCount());
    if (groupContentCap.size() <= 1) return index / columns;
    // Each whole group before the index takes one place.
    return (index - GroupIndexByCellIndex(index)) / columns;
  }

  virtual void CalculateVisibleRowRange() {
    float offset = 0, extent = 0;
    if (scrollRect) {
      offset = scrollRect->offset();
      extent = scrollRect->ViewportExtent();
    }
    minRowIndex = CalculateContentRow(offset) - 1;
    maxRowIndex = CalculateContentRow(offset + extent) + 1;
  }

  virtual int CalculateContentRow(float offset) const {
    const float size = std::max(1e-3f, cellSize());
    const int g = GroupIndexByCellRow(static_cast<int>(offset / size));
    if (g <= 0) return static_cast<int>(offset / size);
    return static_cast<int>((offset - GroupSpacing() * static_cast<float>(g + 1)) / size);
  }

  virtual eng::RectTransform* GetScrollContent(int index) const {
    if (scrollContents.empty()) return nullptr;
    const size_t group = static_cast<size_t>(std::max(0, GroupIndexByCellIndex(index)));
    return scrollContents[std::min(group, scrollContents.size() - 1)];
  }

  virtual int GroupIndexByCellIndex(int index) const {
    int left = index;
    for (size_t g = 0; g < groupContentCap.size(); ++g) {
      if (groupContentCap[g] > left) return static_cast<int>(g);
      left -= groupContentCap[g];
    }
    return static_cast<int>(groupContentCap.size()) - 1;
  }

  virtual int GroupIndexByCellRow(int row) const {
    const int columns = std::max(1, CellColumnCount());
    int groups = 0;
    for (int cap : groupContentCap) {
      const int rows = (cap + columns - 1) / columns;
      if (rows >= row + 1) break;
      row -= rows;
      ++groups;
    }
    return groups;
  }

  // Where a container sits in its content: a grid from the top left, one row per cellSize.
  virtual void PlaceContainer(ListCellContainer* container, int index) {
    auto* rt = container->GetComponent<eng::RectTransform>();
    if (!rt) return;
    const int columns = std::max(1, CellColumnCount());
    const int row = CalculateCellRow(index);
    const int column = index % columns;
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    if (dirType == DirType::Vertical)
      rt->anchoredPosition = {static_cast<float>(column) * CellWidth(), -static_cast<float>(row) * CellHeight()};
    else
      rt->anchoredPosition = {static_cast<float>(row) * CellWidth(), -static_cast<float>(column) * CellHeight()};
  }

  // The content is as long as its rows, so a scroll reaches the last one.
  virtual void SizeContent() {
    const float length = static_cast<float>(RowCount()) * cellSize();
    for (eng::RectTransform* content : scrollContents) {
      if (dirType == DirType::Vertical)
        content->sizeDelta.y = length;
      else
        content->sizeDelta.x = length;
    }
  }

  void AdjustCurrentCells(bool isRefresh) {
    if (isRefresh || minRowIndex != minCellRow) {
      for (int row = minCellRow; row < minRowIndex; ++row) RecycleCellByRow(row);
    } else if (maxRowIndex == maxCellRow) {
      return;  // the same rows: nothing to do
    }
    for (int row = maxRowIndex + 1; row <= maxCellRow; ++row) RecycleCellByRow(row);
    for (int row = minRowIndex; row <= maxRowIndex; ++row) {
      auto it = allCellsByRow.find(row);
      if (it == allCellsByRow.end()) continue;
      for (int index : it->second) {
        ListCellContainer* container = containers_[static_cast<size_t>(index)];
        if (!container->Element()) container->SetElement(GetCellElement(container));
        ElementInit(container, models[static_cast<size_t>(index)], index);
      }
    }
    minCellRow = minRowIndex;
    maxCellRow = maxRowIndex;
  }

  TCell* GetCellElement(ListCellContainer* container) {
    if (!cellReusePool.empty()) {
      TCell* cell = cellReusePool.back();
      cellReusePool.pop_back();
      return cell;
    }
    if (!cellPrefab) return nullptr;
    ++cellsMade_;
    return cellPrefab(container->transform());
  }

  void OnValueChanged() {
    CalculateVisibleRowRange();
    AdjustCurrentCells(false);
  }

  void OnDestroy() override {
    if (scrollRect) scrollRect->RemoveAllListeners();
  }

  // A resized window changes the viewport: the offset is held to the new content and the window of
  // cells follows.
  void Update() override {
    if (!isLoaded || !scrollRect) return;
    const float extent = scrollRect->ViewportExtent();
    if (extent == lastExtent_) return;
    lastExtent_ = extent;
    scrollRect->SetOffset(scrollRect->offset());
    OnValueChanged();
  }

 private:
  void TryInit() {
    if (isLoaded) return;
    isLoaded = true;
    containers_.clear();
    cellReusePool.clear();
    if (scrollRect) scrollRect->AddValueChanged([this](float) { OnValueChanged(); });
    cellWidth = CellWidth();
    cellHeight = CellHeight();
    GetModels();
  }

  ListCellContainer* MakeContainer(eng::RectTransform* parent) {
    eng::Transform* at = parent ? parent->transform() : transform();
    if (cellContainerPrefab) return cellContainerPrefab(at);
    eng::GameObject* go = eng::GameObject::Create("CellContainer", at);
    go->AddComponent<eng::RectTransform>();
    return go->AddComponent<ListCellContainer>();
  }

  std::vector<ListCellContainer*> containers_;
  int cellsMade_ = 0;
  float lastExtent_ = -1;
};
