/*
 * Shows one goal as an icon with the number left, and swaps that number for a tick when the goal
 * is met. Create builds the nodes, then Setup binds the item to a level and an index; until that
 * has run there is no goal and the polling does nothing. LateUpdate calls UpdateProgress, which
 * compares the shared record with what is shown and passes on to CheckGoalFinish, so progress
 * needs no report to this item.
 */
#include "game/ui/GoalItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/level/LevelData.h"
#include "game/framework/Palette.h"
#include "game/ui/GoalIcon.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

GoalItem* GoalItem::Create(eng::Transform* parent, BrickType type, const std::vector<BrickColor>& colors) {
  RectTransform* rt = UiBuild::Node("GoalItem", parent, RectTransform({0, 0.5f}, {kWidth, kHeight}));
  rt->pivot = {0, 0.5f};
  GoalItem* item = rt->gameObject()->AddComponent<GoalItem>();
  RectTransform* iconSlot = UiBuild::Node("Icon", rt->transform(), RectTransform({0, 0.5f}, {kHeight, kHeight}, {kHeight / 2, 0}));
  item->goalImage = GoalIcon::Build(iconSlot->transform(), type, 40, colors);
  item->goalTargetNum = UiBuild::Node("Left", rt->transform(), RectTransform({0, 0.5f}, {kWidth - kHeight, 34}, {kHeight + 2, 0}))
                            ->gameObject()
                            ->AddComponent<eng::Text>("0", 26, Palette::Text, true);
  item->goalTargetNum->align = eng::TextAlign::Left;
  item->goalTargetNum->outline = true;
  item->goalTargetNum->rectTransform()->pivot = {0, 0.5f};

  RectTransform* tick = UiBuild::Node("Tick", rt->transform(), RectTransform({0, 0.5f}, {28, 28}, {kHeight + 14, 0}));
  item->tickImage = tick->gameObject()->AddComponent<eng::Image>(Palette::Green, 14);
  item->tickImage->raycastTarget = false;
  item->tickImage->borderWidth = 2;
  item->tickImage->borderColor = Palette::White;
  RectTransform* mark = UiBuild::Node("Mark", tick->transform(), RectTransform());
  mark->Stretch();
  mark->gameObject()->AddComponent<eng::Text>("\u2713", 22, Palette::White, true);
  tick->gameObject()->SetActive(false);
  return item;
}

bool GoalItem::tickShown() const { return tickImage && tickImage->gameObject()->activeSelf(); }

// Null when there is no level or the index is past the end; the callers here take that as nothing
// to update.
const Goal* GoalItem::goal() const {
  if (!level_ || index_ >= level_->levelGoals.size()) return nullptr;
  return &level_->levelGoals[index_];
}

void GoalItem::Setup(LevelDataPtr level, size_t index) {
  level_ = std::move(level);
  index_ = index;
  const Goal* shown = goal();
  if (!shown) return;
  const Goal& g = *shown;
  // The item may be set up again while a tick is still growing, so that tween is stopped before
  // the tick is hidden.
  tickTween_.Kill();
  tickImage->gameObject()->SetActive(false);
  goalTargetNum->gameObject()->SetActive(true);
  // Starts from the full target and lets UpdateProgress correct it: with target 12 and progress 5
  // the text is set to 12 here and to 7 before Setup returns.
  shownLeft_ = g.targetNum;
  goalTargetNum->text = std::to_string(g.targetNum);
  UpdateProgress();
}

void GoalItem::UpdateProgress() {
  const Goal* goal = this->goal();
  if (!goal) return;
  const int left = goal->targetNum - goal->targetProgress;
  if (left != shownLeft_) {
    shownLeft_ = left;
    goalTargetNum->text = std::to_string(left);
  }
  CheckGoalFinish();
}

void GoalItem::CheckGoalFinish() {
  const Goal* goal = this->goal();
  if (!goal) return;
  const bool done = goal->targetProgress >= goal->targetNum;
  // The tick's active state is the record of what is shown. Without this early return LateUpdate
  // would restart the growth on every call; with it, progress that falls back brings the number
  // back once.
  if (done == tickShown()) return;
  goalTargetNum->gameObject()->SetActive(!done);
  tickImage->gameObject()->SetActive(done);
  tickTween_.Kill();
  if (!done) return;
  // The tick grows in from a fifth of its size.
  RectTransform* rt = tickImage->rectTransform();
  // Set afresh, since a growth cut short may have left another scale behind.
  rt->scale = 0.2f;
  tickTween_ = eng::DOTo([rt] { return rt->scale; }, [rt](float v) { rt->scale = v; }, 1.0f, 0.35f)
                   .SetEase(eng::Ease::InSine)
                   .SetTarget(tickImage);
}

void GoalItem::LateUpdate() { UpdateProgress(); }
