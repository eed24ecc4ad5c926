#pragma once
#include "engine/core/Math.h"
#include "game/board/level/LevelItemData.h"
#include "game/framework/list/ListCell.h"

class AppEvent;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

// One cell of the level list: a rounded tile whose colour tells the level's state (passed, current,
// locked, bonus, bonus locked, coming soon), the level number on unlocked levels, a lock on locked
// ones, and the stars won on passed ones. Cells are recycled by the list, so everything shown comes
// from the item given last.
class LevelListItem : public ListCellT<LevelItemData> {
 public:
  static constexpr eng::Vec2 kSize{80, 92};

  // The background colours, standing for the state sprites: passed, current, locked, bonus, bonus
  // locked. The coming-soon cell uses its own.
  enum class Look { Before, Current, After, Bonus, BonusLock, ComingSoon };

  eng::Text* progress = nullptr;
  eng::GameObject* lockImg = nullptr;
  eng::Image* bg = nullptr;
  eng::GameObject* comingSoon = nullptr;
  eng::GameObject* bonusMark = nullptr;
  eng::Text* stars[3] = {};
  eng::Button* button = nullptr;
  LevelItemData itemData;

  // A new cell under parent, its button calling OnClickEvent.
  static LevelListItem* Build(eng::Transform* parent);

  void SetData(const LevelItemData& data) override;
  void RefreshData();
  Look look() const { return look_; }
  // What RefreshData shows for an item, given the highest unlocked level.
  static Look LookOf(const LevelItemData& data, int currentMaxLevel);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnBackHome(AppEvent& evt);
  bool listening_ = false;
  Look look_ = Look::After;
};
