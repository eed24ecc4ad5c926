/*
 * Runs the screen at the end of a level. ShowDialog copies the game's coins, score and stars into
 * a context, Show settles the result and fills either the win half or the fail half, and
 * ShowAppearance flies the stars in after a win. The player leaves through OnNextLevel, Restart or
 * GoHome, which share the answered_ flag so that a single answer counts. Each way out closes the
 * dialog before it dispatches the event for what comes next. BuildTemplate lays out both halves in
 * one panel and binds their buttons.
 */
#include "game/ui/dialogs/GameEndDialog2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/LevelEndSettlement.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Reg.h"
#include "game/flow/ScoreController.h"
#include "game/framework/Palette.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/meta/CurrencyManager.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/DialogGoalItem.h"
#include "game/ui/dialogs/DialogReport.h"
#include "game/ui/dialogs/DialogShowing.h"
#include "game/ui/dialogs/GameDialogSounds.h"
#include "game/ui/dialogs/StarImage.h"

using namespace eng;

namespace {
// Without level data the answer is false, and a win then gets the numbered title.
bool IsBonusLevel() {
  const auto& level = LevelManager::currentLevelData;
  return level && level->levelType == LevelType::Bonus;
}

// The levels after which players are asked for a rating, the first time they are won.
bool IsRateUsLevel(int level) { return level == 21 || level == 51; }
}  // namespace

// Returns null while a dialog of this type is showing, so a second end of game opens nothing. The
// static cast relies on kName standing for the type that BuildTemplate creates.
GameEndDialog2* GameEndDialog2::ShowDialog(bool win) {
  if (FindShowingDialog<GameEndDialog2>()) return nullptr;
  ScoreController& score = ScoreController::Instance();
  GameEndDialog2Context c;
  c.Win = win;
  // Copied before Show settles the game, so the panel's numbers do not depend on what settling
  // does to the controller.
  c.Coins = score.Coins;
  c.Score = score.TotalScore();
  c.Star = score.GetStarCount();
  return static_cast<GameEndDialog2*>(DialogUtil::ShowDialogWithContext(kName, c, true));
}

// The order matters: what depends on the state before the win is read first, then the result is
// settled, then the half that matches Win is filled, and the base class opens the finished panel.
void GameEndDialog2::Show() {
  const GameEndDialog2Context& c = dialogContext;
  // Kept because settling a win may move the selection on, while the titles and Restart need the
  // level that was played.
  playedLevel_ = LevelManager::currentSelectLevel;
  const bool bonus = IsBonusLevel();
  // Decided before the win is recorded: after it the level no longer counts as a first pass.
  shouldShowRateUs = c.Win && LevelManager::IsFirstPass(playedLevel_) && IsRateUsLevel(playedLevel_) &&
                     !CPlayerPrefs::GetBool(kRateGuideKey, false);
  if (scoreText) scoreText->text = std::to_string(c.Score);


  // The level's progress (unlock, bonus finished, the game's coins) is settled once per game.
  if (!coinsCredited_) {
    // Raised before the call, so a Show that came in during Settle would already find it set. The
    // flag lives in this dialog object: showing the same object again refreshes the texts but
    // settles nothing.
    coinsCredited_ = true;
    LevelEndSettlement::Settle(c.Win);
  }
  if (continueBtn) continueBtn->gameObject()->SetActive(c.Win);
  if (winContainer) winContainer->SetActive(c.Win);
  if (failContainer) failContainer->SetActive(!c.Win);

  if (c.Win) {
    if (coinContainer) coinContainer->SetActive(true);
    if (coinText) coinText->text = " +" + std::to_string(c.Coins);
    if (winLevelText)
      winLevelText->text = bonus ? std::string("Bonus Level Completed!")
                                 : "Level " + std::to_string(playedLevel_) + " Completed!";
    // The stars fly in with the opening (ShowAppearance); until then they stay hidden.
    for (StarImage* s : starsFill) s->gameObject()->SetActive(false);
  } else {
    if (coinContainer) coinContainer->SetActive(false);
    if (failLevelText) failLevelText->text = "Level " + std::to_string(playedLevel_);
    goalRows_.clear();
    if (goalContainer && LevelManager::currentLevelData) {
      const LevelData& level = *LevelManager::currentLevelData;
      // What is left comes first; finished goals follow with their tick while there is room.
      std::vector<size_t> order(level.levelGoals.size());
      // Indices are sorted instead of goals, so the level's own list keeps its order.
      for (size_t i = 0; i < order.size(); ++i) order[i] = i;
      // Stable, so both groups keep the level's order. With goals 0 and 2 finished and 1 and 3
      // open, the order becomes 1, 3, 0, 2, and the three rows show 1, 3 and 0.
      std::stable_partition(order.begin(), order.end(), [&](size_t i) { return !level.levelGoals[i].IsFinish(); });
      const int rows = std::min<int>(kMaxGoalRows, static_cast<int>(order.size()));
      for (int i = 0; i < rows; ++i) {
        // Centres the rows on the container, the first on top: three rows stand at +1, 0 and -1
        // row steps, two rows at +0.5 and -0.5.
        float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(i)) * (DialogGoalItem::kRowHeight + 8);
        DialogGoalItem* row = DialogGoalItem::Create(goalContainer, goalContainer->sizeDelta.x, y);
        const Goal& goal = level.levelGoals[order[static_cast<size_t>(i)]];
        row->Setup(goal, LevelDataUtils::GoalColors(level, goal.type));
        goalRows_.push_back(row);
      }
    }
    // Counts from 1 so that i compares directly with the star count: with 2 stars the first two
    // images are on and the third is off. No animation follows a loss, so the stars are set to
    // their resting state here.
    for (size_t i = 1; i <= starsFill.size(); ++i) {
      StarImage* s = starsFill[i - 1];
      s->rotation = 0;
      s->gameObject()->SetActive(c.Star >= static_cast<int>(i));
    }
  }
  Dialog::Show();
}

// Only a win animates; after a loss Show has already put the stars in their final state.
void GameEndDialog2::ShowAppearance() {
  Dialog::ShowAppearance();
  if (dialogContext.Win) ShowStarAnim();
}

void GameEndDialog2::ShowStarAnim() {
  // Stops an earlier run first, so two sequences never move the same stars.
  starSeq.Kill();
  starSeq = Sequence::Create();
  starSeq.SetTarget(this).SetUpdate(true);
  // A star count above the number of images is cut to the images there are.
  const int n = std::min<int>(dialogContext.Star, static_cast<int>(starsFill.size()));
  for (int k = 0; k < n; ++k) {
    StarImage* star = starsFill[static_cast<size_t>(k)];
    RectTransform* rt = star->rectTransform();
    // The oversized, turned starting pose is set while the star is still hidden; the callback
    // below reveals it just as the tweens begin to bring it to scale 1 and rotation 0.
    rt->scale = 3;
    star->rotation = 150;
    // The stars start at 0.2, 0.5 and 0.8 s and take 0.2 s each, so one has landed before the next
    // appears and the third lands at 1.0 s.
    const float at = 0.3f * static_cast<float>(k) + 0.2f;
    starSeq.InsertCallback(at, [star] { star->gameObject()->SetActive(true); });
    starSeq.Insert(at, DOTo([rt] { return rt->scale; }, [rt](float v) { rt->scale = v; }, 1.0f, 0.2f)
                           .SetEase(Ease::InCirc)
                           .SetTarget(rt));
    starSeq.Insert(at, DOTo([star] { return star->rotation; }, [star](float v) { star->rotation = v; }, 0.0f, 0.2f)
                           .SetTarget(star));
  }
}

// The sequence's callbacks hold bare pointers to the stars, so it has to stop before those objects
// go away.
void GameEndDialog2::OnDestroy() {
  starSeq.Kill();
  Dialog::OnDestroy();
}

// Back acts as the Home button. It returns true even when GoHome ignores the press because an
// answer was already given.
bool GameEndDialog2::HandleBackEvent() {
  GoHome();
  return true;
}

void GameEndDialog2::OnNextLevel() {
  if (answered_) return;
  // Locked before the rating dialog can open, so meanwhile the other buttons here do nothing and
  // only its onClose leads on.
  answered_ = true;
  GameDialogSounds::Button();
  if (shouldShowRateUs && rateUsOpener) {
    shouldShowRateUs = false;
    // The rating dialog may outlive this one; the weak handle then turns its onClose into a no-op.
    Weak<GameEndDialog2> self(this);
    // Stored before the rating dialog opens, so the offer is not made again whatever the player
    // does there.
    CPlayerPrefs::SetBool(kRateGuideKey, true);
    CPlayerPrefs::Save();
    rateUsOpener("clear", [self] {
      if (GameEndDialog2* d = self.get()) d->NextStep();
    });
    return;
  }
  NextStep();
}

// Reached only from OnNextLevel, directly or through the rating dialog's onClose, with answered_
// already set, so it checks nothing itself. It sends the same event as Restart but leaves the
// selection as settling left it.
void GameEndDialog2::NextStep() {
  const bool win = dialogContext.Win;
  Close();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::RESTART_GAME);
  DialogReport::Report("game_end", "next", win);
}

// Serves the Retry buttons of both halves. After a win the selection is put back before the event
// goes out, so that its handlers find the level just played.
void GameEndDialog2::Restart() {
  if (answered_) return;
  answered_ = true;
  const bool win = dialogContext.Win;
  // The level just played, whatever recording the win did to the selection (a won bonus level or
  // the last level does not move it on).
  if (win) LevelManager::SetSelectLevel(playedLevel_);
  GameDialogSounds::Button();
  Close();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::RESTART_GAME);
  DialogReport::Report("game_end", "restart", win);
}

// Shared by both Home buttons and the back key; unlike Restart it leaves the selected level alone.
void GameEndDialog2::GoHome() {
  if (answered_) return;
  answered_ = true;
  const bool win = dialogContext.Win;
  GameDialogSounds::Button();
  Close();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::BACK_HOME);
  DialogReport::Report("game_end", "home", win);
}

// ---- the template -----------------------------------------------------------------------------

namespace {
// Returns only the gold star, which Show and the animation switch on and off. The slot has the
// same place and size, so hiding the gold star leaves the dim one in view.
StarImage* AddStar(RectTransform* parent, Vec2 pos, float size) {
  // A dim slot shows where an unearned star would be.
  RectTransform* slot = DialogBuilder::Node("StarSlot", parent, {0.5f, 0.5f}, {size, size}, pos);
  slot->gameObject()->AddComponent<StarImage>(Palette::GroundDark);
  RectTransform* rt = DialogBuilder::Node("Star", parent, {0.5f, 0.5f}, {size, size}, pos);
  return rt->gameObject()->AddComponent<StarImage>(Palette::Gold);
}
}  // namespace

GameObject* GameEndDialog2::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<GameEndDialog2>(kName, {480, 720});
  RectTransform* frame = d->frameImage;

  // Both halves cover the whole frame and overlap; Show switches on exactly one of them.
  RectTransform* win = DialogBuilder::Node("WinContainer", frame, {0.5f, 0.5f}, frame->sizeDelta);
  RectTransform* fail = DialogBuilder::Node("FailContainer", frame, {0.5f, 0.5f}, frame->sizeDelta);
  d->winContainer = win->gameObject();
  d->failContainer = fail->gameObject();
  d->winLevelText = DialogBuilder::Title(win, "Level Completed!");
  d->winLevelText->color = Palette::Gold;
  d->winLevelText->fontSize = 38;  // "Level 450 Completed!" fits the panel
  d->failLevelText = DialogBuilder::Title(fail, "Level");
  DialogBuilder::Label(fail, "Level Failed", {0, 240}, DialogBuilder::kTextSize, Palette::Danger, true);

  // Stars and score hang on the frame, not on a half, because both results show them. The push
  // order, left to right, is the order in which stars are lit and fly in.
  d->starsFill.push_back(AddStar(frame, {-104, 150}, 84));
  d->starsFill.push_back(AddStar(frame, {0, 170}, 104));
  d->starsFill.push_back(AddStar(frame, {104, 150}, 84));

  DialogBuilder::Label(frame, "SCORE", {0, 82}, 22, Palette::TextDim, true);
  d->scoreText = DialogBuilder::Label(frame, "0", {0, 46}, 44, Palette::Text, true);

  RectTransform* coins = DialogBuilder::Node("CoinContainer", win, {0.5f, 0.5f}, {260, 64}, {0, -30});
  coins->gameObject()->AddComponent<Image>(Palette::GroundDark, 32)->raycastTarget = false;
  RectTransform* coinIcon = DialogBuilder::Node("Coin", coins, {0.5f, 0.5f}, {40, 40}, {-62, 0});
  auto* coinImage = coinIcon->gameObject()->AddComponent<Image>(Palette::Gold, 20);
  coinImage->borderWidth = 3;
  coinImage->borderColor = Palette::Yellow.Scaled(0.7f);
  RectTransform* coinLabel = DialogBuilder::Node("CoinText", coins, {0.5f, 0.5f}, {140, 64}, {30, 0});
  d->coinText = coinLabel->gameObject()->AddComponent<Text>(" +0", 36, Palette::Gold, true);
  d->coinText->align = TextAlign::Left;
  d->coinContainer = coins->gameObject();

  d->continueBtn = DialogBuilder::AddButton(win, "Next Level", DialogBuilder::Primary, {0, -150}, {340, 88});
  BindButton(d->continueBtn, d, &GameEndDialog2::OnNextLevel);
  // The returned buttons are indexed in the order of the list, 0 for Retry and 1 for Home, so a
  // change to the list must be matched in the bindings below.
  auto winRow = DialogBuilder::ButtonRow(win, {{"Retry", DialogBuilder::Secondary}, {"Home", DialogBuilder::Secondary}},
                                         -262, 24, {200, 80});
  BindButton(winRow[0], d, &GameEndDialog2::Restart);
  BindButton(winRow[1], d, &GameEndDialog2::GoHome);

  DialogBuilder::Label(fail, "GOALS LEFT", {0, -14}, 22, Palette::TextDim, true);
  // Show takes the width of each goal row from this node's 380.
  d->goalContainer = DialogBuilder::Node("GoalContainer", fail, {0.5f, 0.5f}, {380, 180}, {0, -118});
  auto failRow = DialogBuilder::ButtonRow(fail, {{"Retry", DialogBuilder::Primary}, {"Home", DialogBuilder::Secondary}},
                                          -282, 24, {200, 80});
  BindButton(failRow[0], d, &GameEndDialog2::Restart);
  BindButton(failRow[1], d, &GameEndDialog2::GoHome);
  return d->gameObject();
}
