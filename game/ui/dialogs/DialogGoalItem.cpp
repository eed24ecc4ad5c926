#include "game/ui/dialogs/DialogGoalItem.h"

#include <cctype>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/DialogBuilder.h"

using namespace eng;

DialogGoalItem* DialogGoalItem::Create(RectTransform* parent, float width, float y) {
  RectTransform* row = DialogBuilder::Node("GoalItem", parent, {0.5f, 0.5f}, {width, kRowHeight}, {0, y});
  auto* strip = row->gameObject()->AddComponent<Image>(Palette::GroundDark, 14);
  strip->raycastTarget = false;
  auto* item = row->gameObject()->AddComponent<DialogGoalItem>();

  // The face: body with two eyes, like the zombies on the board.
  RectTransform* body = DialogBuilder::Node("Icon", row, {0, 0.5f}, {36, 36}, {32, 0});
  body->gameObject()->AddComponent<Image>(Palette::Green, 9)->topLighten = 0.1f;
  for (float ex : {-7.0f, 7.0f}) {
    RectTransform* eye = DialogBuilder::Node("Eye", body, {0.5f, 0.5f}, {10, 10}, {ex, 4});
    eye->gameObject()->AddComponent<Image>(Palette::White, 5);
    RectTransform* pupil = DialogBuilder::Node("Pupil", eye, {0.5f, 0.5f}, {5, 5}, {0, -1});
    pupil->gameObject()->AddComponent<Image>(Palette::Pupil, 2.5f);
  }

  RectTransform* name = DialogBuilder::Node("Name", row, {0, 0.5f}, {width - 200, kRowHeight}, {62 + (width - 200) * 0.5f, 0});
  item->nameText = name->gameObject()->AddComponent<Text>("", 24, Palette::Text);
  item->nameText->align = TextAlign::Left;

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

void DialogGoalItem::Setup(const Goal& g) {
  goal = g;
  if (nameText) nameText->text = KindName(g.type);
  if (goalTargetNum) goalTargetNum->text = std::to_string(g.targetProgress) + " / " + std::to_string(g.targetNum);
  if (tickImage) tickImage->gameObject()->SetActive(g.IsFinish());
}

std::string DialogGoalItem::KindName(BrickType type) {
  const std::string_view raw = EnumName(type);
  if (raw.empty() || type == BrickType::Normal) return "Zombie";
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char ch = raw[i];
    if (i > 0 && std::isupper(static_cast<unsigned char>(ch)) && !std::isupper(static_cast<unsigned char>(raw[i - 1])))
      out += ' ';
    out += ch;
  }
  return out;
}
