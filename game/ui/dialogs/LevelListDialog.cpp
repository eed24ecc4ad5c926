/*
 * Opens the level list, fills it from the player's progress and starts the level whose cell is
 * tapped. BuildTemplate lays out the frame and gives a LevelListLeader the scroll view and the
 * cell builders. On opening, Show turns the progress into items through BuildItems, hands them to
 * the leader and scrolls to the selected level. A tap comes back from the leader to OnItemClick,
 * which closes the dialog and dispatches GO_GAME with the cell's level type.
 */
#include "game/ui/dialogs/LevelListDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainMode.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/meta/LevelRecordManager.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/DialogShowing.h"
#include "game/ui/dialogs/GameDialogSounds.h"
#include "game/ui/home/LevelListContainer.h"
#include "game/ui/home/LevelListLeader.h"

using namespace eng;

namespace {
constexpr float kPanelWidth = 500;
constexpr float kScreenMargin = 60;  // free canvas units above and below the panel
// Kept free for the title and the close cross; the viewport is the frame's height less this and
// the footer.
constexpr float kHeaderHeight = 112;
constexpr float kFooterHeight = 20;
}  // namespace

LevelListDialog* LevelListDialog::ShowDialog() {
  if (FindShowingDialog<LevelListDialog>()) return nullptr;
  return dynamic_cast<LevelListDialog*>(DialogUtil::ShowDialogWithContext(kName, LevelListDialogContext{}, true));
}

// The index is counted along the way: one for each bonus cell before the selected level, then
// level - 1 for the levels before it. With level 25 selected and bonus cells in front of 11 and
// 21, that is 2 + 24 = 26.
std::vector<LevelItemData> LevelListDialog::BuildItems(int& location) {
  location = 0;
  std::vector<LevelItemData> items;
  items.reserve(LevelManager::MAX_LEVEL_COUNT + LevelManager::MAX_LEVEL_COUNT / 10 + 1);
  const int selected = LevelManager::currentSelectLevel;
  const int maxLevel = LevelManager::currentMaxLevel;
  LevelRecordManager& records = LevelRecordManager::Instance();
  BonusLevelManager& bonus = BonusLevelManager::Instance();
  for (int level = 1; level <= LevelManager::MAX_LEVEL_COUNT; ++level) {
    if (bonus.IsBonusLevel(level)) {
      items.push_back({level, 0, LevelType::Bonus});
      // Strictly below, so a bonus cell directly in front of the selected level is not counted and
      // the index lands on that cell: for level 21 it is 1 + 20 = 21, while level 21 itself sits
      // at 22.
      if (level < selected) ++location;
    }
    // Any type other than Special is listed as Main.
    const LevelType type = MainMode::CalculateLevelType(level) == LevelType::Special ? LevelType::Special : LevelType::Main;
    // Stars only of levels played: the record counts every level below the highest unlocked as won.
    const int stars = level <= maxLevel ? records.GetLevelRecord(level, maxLevel).star : 0;
    items.push_back({level, stars, type});
    if (level == selected) location += level - 1;
  }
  items.push_back({kComingSoonLevel, 0, LevelType::None});
  return items;
}

void LevelListDialog::Show() {
  // Filled before the opening animation shrinks the frame, so the first window of cells is right.
  levelItems = BuildItems(locationIndex);
  if (levelListLeader) {
    levelListLeader->SetupModels(levelItems);
    Weak<LevelListDialog> self(this);
    levelListLeader->SetItemClickEvent([self](const LevelItemData& data) {
      if (LevelListDialog* d = self.get()) d->OnItemClick(data);
    });
    // The cells are built from the models and the click handler set above, and scrolling comes
    // last, when the cells are loaded.
    levelListLeader->LoadCells();
    levelListLeader->ScrollToCell(locationIndex);
  }
  Dialog::Show();
}

void LevelListDialog::OnItemClick(const LevelItemData& data) {
  GameDialogSounds::Button();
  if (isClosing() || data.level > LevelManager::currentMaxLevel) return;  // locked, or coming soon
  Close();
  // A bonus cell carries the number of the level behind it, so both select the same level; only
  // the type in the event tells them apart.
  if (data.level <= LevelManager::MAX_LEVEL_COUNT) LevelManager::SetSelectLevel(data.level);
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GO_GAME,
                                          GameModeInfo{GameMode::Main, data.levelType});
}

GameObject* LevelListDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<LevelListDialog>(kName, {kPanelWidth, 800});
  RectTransform* frame = d->frameImage;
  // As tall as the screen allows: a taller window shows more rows.
  frame->anchorMin = {0.5f, 0};
  frame->anchorMax = {0.5f, 1};
  // With the anchors at the parent's bottom and top, the height is relative: the parent's less
  // 120. It replaces the 800 given at creation.
  frame->sizeDelta = {kPanelWidth, -2 * kScreenMargin};
  DialogBuilder::Title(frame, "Levels");
  DialogBuilder::ClosesDialog(DialogBuilder::CloseCross(frame), d);

  auto* leader = frame->gameObject()->AddComponent<LevelListLeader>();
  const float gridWidth = leader->GridWidth();
  RectTransform* viewport = DialogBuilder::Node("Viewport", frame, {0.5f, 0.5f}, {100, 100});
  viewport->anchorMin = {0.5f, 0};
  viewport->anchorMax = {0.5f, 1};
  viewport->sizeDelta = {gridWidth, -(kHeaderHeight + kFooterHeight)};
  // Shifts the list down by 46, half the difference of the two strips, which leaves 112 free above
  // it and 20 below.
  viewport->anchoredPosition = {0, (kFooterHeight - kHeaderHeight) * 0.5f};
  // Takes presses between cells too, so a drag can start anywhere on the list.
  viewport->gameObject()->AddComponent<Image>(Palette::Background.WithAlpha(0.35f), 16);
  viewport->gameObject()->AddComponent<RectMask>();
  d->scroll = viewport->gameObject()->AddComponent<ScrollRect>();

  RectTransform* content = DialogBuilder::Node("Content", viewport, {0.5f, 1}, {0, 0});
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  // Pinned to the viewport's top edge, so any height the content is given extends downwards and
  // the first row stays at the top.
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, 0};
  d->scroll->content = content;

  leader->scrollRect = d->scroll;
  leader->scrollContents = {content};
  leader->cellPrefab = [](Transform* parent) { return LevelListItem::Build(parent); };
  leader->cellContainerPrefab = [](Transform* parent) -> ListCellContainer* {
    GameObject* go = GameObject::Create("LevelListContainer", parent);
    go->AddComponent<RectTransform>();
    return go->AddComponent<LevelListContainer>();
  };
  d->levelListLeader = leader;
  return d->gameObject();
}
