#pragma once
#include <vector>

#include "game/board/level/LevelItemData.h"
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/LevelListDialogContext.h"

namespace eng {
class GameObject;
class ScrollRect;
}  // namespace eng
class LevelListLeader;

// Every level in a scrolling grid: 450 levels with the bonus cells in front of levels 11, 21, … and
// a coming-soon cell at the end, scrolled to the selected level when it opens. A tap on an unlocked
// cell plays that level; locked cells and the coming-soon cell only click.
class LevelListDialog : public ContextDialog<LevelListDialogContext> {
 public:
  static constexpr const char* kName = "LevelListDialog";
  static constexpr int kComingSoonLevel = LevelItemData::kLastLevel + 1;

  // Set by the template.
  LevelListLeader* levelListLeader = nullptr;
  eng::ScrollRect* scroll = nullptr;

  int locationIndex = 0;  // the cell scrolled to: the selected level, or the bonus cell in front of it
  std::vector<LevelItemData> levelItems;

  // Opens the list; nothing while one is showing.
  static LevelListDialog* ShowDialog();
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  // The items for the present progress, and the index of the selected level's cell.
  static std::vector<LevelItemData> BuildItems(int& locationIndex);

  using Dialog::Show;
  void Show() override;
  // Plays an unlocked level (a bonus cell as a bonus level); ignores locked cells.
  void OnItemClick(const LevelItemData& data);
};
