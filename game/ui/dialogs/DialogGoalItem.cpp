/*
 * Builds one goal row and fills it from a Goal. Create lays out the strip, an empty icon slot, the
 * name, the count and a hidden tick; until Setup runs, the row has no face and no text. Setup
 * keeps a copy of the goal and shows either the remaining count or the tick, so later changes to
 * the caller's goal need another Setup call.
 */
#include "game/ui/dialogs/DialogGoalItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/ui/GoalIcon.h"
#include "game/ui/dialog/DialogBuilder.h"

using namespace eng;

DialogGoalItem* DialogGoalItem::Create(RectTransform* parent, float width, float y) {
  RectTransform* row = DialogBuilder::Node("GoalItem", parent, {0.5f, 0.5f}, {width, kRowHeight}, {0, y});
  auto* strip = row->gameObject()->AddComponent<Image>(Palette::GroundDark, 14);
  strip->raycastTarget = false;
  auto* item = row->gameObject()->AddComponent<DialogGoalItem>();

  // The face is drawn once the goal is known.
  item->iconSlot = DialogBuilder::Node("Icon", row, {0, 0.5f}, {40, 40}, {32, 0});

  // The name's left edge stays at x 62, clear of the icon that ends at 52, because half the width
  // is added to the centre. A row 400 wide gives a name 200 wide centred at 162.
  RectTransform* name = DialogBuilder::Node("Name", row, {0, 0.5f}, {width - 200, kRowHeight}, {62 + (width - 200) * 0.5f, 0});
  item->nameText = name->gameObject()->AddComponent<Text>("", 24, Palette::Text);
  item->nameText->align = TextAlign::Left;

  // Anchored to the right edge like the tick: the count ends 49 before that edge and the tick
  // begins 39 before it.
  RectTransform* count = DialogBuilder::Node("Count", row, {1, 0.5f}, {110, kRowHeight}, {-104, 0});
  item->goalTargetNum = count->gameObject()->AddComponent<Text>("", 26, Palette::Gold, true);
  item->goalTargetNum->align = TextAlign::Right;

  RectTransform* tick = DialogBuilder::Node("Tick", row, {1, 0.5f}, {30, 30}, {-24, 0});
  item->tickImage = tick->gameObject()->AddComponent<Image>(Palette::Green, 15);
  RectTransform* mark = DialogBuilder::Node("Mark", tick, {0.5f, 0.5f}, {30, 30});
  mark->gameObject()->AddComponent<Text>("\u2713", 22, Palette::Text, true);
  tick->gameObject()->SetActive(false);
  return item;
}

void DialogGoalItem::Setup(const Goal& g, const std::vector<BrickColor>& colors) {
  goal = g;
  if (iconSlot) {
    // Empties the slot first, so setting up a row again does not stack a second face on the first.
    for (eng::Transform* old : iconSlot->transform()->children()) Destroy(old->gameObject());
    GoalIcon::Build(iconSlot->transform(), g.type, 40, colors);
  }
  if (nameText) nameText->text = KindName(g.type);
  // Target 10 with progress 7 shows 3; progress beyond the target shows 0 instead of a negative
  // number.
  if (goalTargetNum) goalTargetNum->text = std::to_string(std::max(0, g.targetNum - g.targetProgress));
  if (goalTargetNum) goalTargetNum->gameObject()->SetActive(!g.IsFinish());
  if (tickImage) tickImage->gameObject()->SetActive(g.IsFinish());
}

std::string DialogGoalItem::KindName(BrickType type) {
  switch (type) {
    case BrickType::BombMonster: return "Bomb Monster";
    case BrickType::CoinMonster: return "Coin Monster";
    case BrickType::ShieldMonster: return "Shield Monster";
    case BrickType::Ghost: return "Ghost";
    case BrickType::ThrowBombMonster: return "Bomb Thrower";
    case BrickType::MinersMonster: return "Miner Monster";
    case BrickType::JumpMonster: return "Jumping Monster";
    // Plain bricks and kinds without a case of their own are all called "Zombie".
    default: return "Zombie";
  }
}
