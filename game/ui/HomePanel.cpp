/*
 * Builds the home screen and keeps it in step with the game. The component sits on the root and
 * switches only the child view, so LateUpdate can go on watching isHome and failed saves while the
 * screen is hidden. When the view comes up, OnShown refreshes the labels and opens a lively spell,
 * during which Animate asks for one frame after another; pointer input renews the spell. The three
 * mode buttons send GO_GAME with their mode, while the level list and the settings open as
 * dialogs.
 */
#include "game/ui/HomePanel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/SaveFailures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/ChallengeManager.h"
#include "game/flow/EndlessMode.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/FlowDialogs.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainController.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/ui/GoalIcon.h"
#include "game/ui/CurrencyCanvas.h"
#include "game/ui/UiBuild.h"
#include "game/ui/dialogs/GameDialogSounds.h"
#include "game/ui/dialogs/GameDialogTemplates.h"
#include "game/ui/dialogs/LevelListDialog.h"
#include "game/ui/dialogs/SettingDialog.h"

using eng::RectTransform;

namespace {
void GoGame(GameMode mode) {
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GO_GAME,
                                          GameModeInfo{mode, LevelType::None});
}
// Searches the button's children for its text. RefreshLevelBtn tests the stored result, so a
// button without a label is tolerated.
eng::Text* LabelOf(eng::Button* b) { return b->gameObject()->GetComponentInChildren<eng::Text>(); }
}  // namespace

HomePanel* HomePanel::Create(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("HomePanel", parent, RectTransform());
  root->Stretch();
  auto* home = root->gameObject()->AddComponent<HomePanel>();
  RectTransform* view = UiBuild::Node("View", root->transform(), RectTransform());
  view->Stretch();
  view->gameObject()->AddComponent<eng::Image>(Palette::Background);  // hides the board behind
  eng::Transform* v = view->transform();

  // A row of zombie faces over the title sets the tone of the game.
  // The player's coins and stars in the top corners.
  CurrencyCanvas::Create(v, CurrencyType::Coin, {0, 1}, {95, -40});
  CurrencyCanvas::Create(v, CurrencyType::Star, {1, 1}, {-95, -40});
  RectTransform* faces = UiBuild::Node("Faces", v, RectTransform({0.5f, 0.78f}, {300, 70}));
  const BrickType kinds[3] = {BrickType::BombMonster, BrickType::Normal, BrickType::ShieldMonster};
  for (int i = 0; i < 3; ++i) {
    // The slots stand at x -96, 0 and 96; the middle one sits 8 units higher and gets the larger
    // face, 70 against 58.
    RectTransform* slot = UiBuild::Node("Face", faces->transform(), RectTransform({0.5f, 0.5f}, {70, 70}, {(i - 1) * 96.f, i == 1 ? 8.f : 0.f}));
    GoalIcon::Build(slot->transform(), kinds[i], i == 1 ? 70.f : 58.f);
    home->faces_[i] = slot;
    // Animate adds the hop to this stored position instead of the current one, so the faces cannot
    // drift over time.
    home->faceRest_[i] = slot->anchoredPosition;
  }
  auto* title = UiBuild::Node("Title", v, RectTransform({0.5f, 0.66f}, {480, 90}))
                    ->gameObject()
                    ->AddComponent<eng::Text>("brickball", 76, Palette::Text, true);
  title->outline = true;
  home->levelText = UiBuild::Node("Level", v, RectTransform({0.5f, 0.585f}, {400, 36}))
                        ->gameObject()
                        ->AddComponent<eng::Text>("", 26, Palette::TextDim);

  home->saveWarningText = UiBuild::Node("SaveWarning", v, RectTransform({0.5f, 0.545f}, {480, 30}))
                               ->gameObject()
                               ->AddComponent<eng::Text>("", 22, Palette::Danger);

  // The play button sits in a holder that pulses, so the button's own press squash still shows.
  home->playPulse_ = UiBuild::Node("PlayPulse", v, RectTransform({0.5f, 0.46f}, {300, 92}));
  home->playButton = UiBuild::Button(home->playPulse_->transform(), "Play", {0.5f, 0.5f}, {300, 92}, {0, 0},
                                     Palette::ButtonPrimary, 40);
  home->playBtnText = LabelOf(home->playButton);
  home->playButton->onClick = [home] { home->OnPlayClick(); };
  home->endlessButton = UiBuild::Button(v, "Endless", {0.5f, 0.345f}, {300, 72}, {0, 0}, Palette::ButtonSecondary, 32);
  home->endlessButton->onClick = [home] { home->OnEndlessClick(); };
  home->challengeButton = UiBuild::Button(v, "Challenge", {0.5f, 0.215f}, {300, 72}, {0, 0}, Palette::ButtonSecondary, 32);
  home->challengeButton->onClick = [home] { home->OnChallengeClick(); };
  // Each mode's best under its button.
  home->endlessBestText = UiBuild::Node("EndlessBest", v, RectTransform({0.5f, 0.345f}, {400, 28}, {0, -52}))
                              ->gameObject()
                              ->AddComponent<eng::Text>("", 22, Palette::Gold);
  home->challengeBestText = UiBuild::Node("ChallengeBest", v, RectTransform({0.5f, 0.215f}, {400, 28}, {0, -52}))
                                ->gameObject()
                                ->AddComponent<eng::Text>("", 22, Palette::Gold);
  // The level list and the settings side by side at the bottom.
  home->levelListButton = UiBuild::Button(v, "Levels", {0.5f, 0.095f}, {144, 64}, {-80, 0}, Palette::ButtonSecondary, 28);
  home->levelListButton->onClick = [home] { home->OnLevelListClick(); };
  home->settingButton = UiBuild::Button(v, "Settings", {0.5f, 0.095f}, {144, 64}, {80, 0}, Palette::ButtonSecondary, 28);
  home->settingButton->onClick = [home] { home->OnSettingClick(); };
  for (eng::Button* b : {home->endlessButton, home->challengeButton, home->levelListButton, home->settingButton}) {
    auto* img = b->GetComponent<eng::Image>();
    img->borderWidth = 2;
    img->borderColor = Palette::PanelBorder;
  }
  home->failuresShown_ = eng::SaveFailures::ReportCount();  // earlier ones show on the line alone
  home->view = view->gameObject();
  // Starts hidden so that the first LateUpdate at home sees a change and runs OnShown, which fills
  // the labels created empty above.
  home->view->SetActive(false);
  return home;
}

bool HomePanel::shown() const { return view && view->activeSelf(); }

// A bonus level is announced by that word alone, without its number. The line under the title
// reports the highest unlocked level, not the selected one.
void HomePanel::RefreshLevelBtn() {
  const int level = LevelManager::currentSelectLevel;
  const bool bonus = BonusLevelManager::Instance().IsBonusLevel(level);
  if (playBtnText) playBtnText->text = bonus ? "Bonus Level" : "Level " + std::to_string(level);
  if (levelText)
    levelText->text = "Unlocked " + std::to_string(LevelManager::currentMaxLevel) + " of " +
                      std::to_string(LevelManager::MAX_LEVEL_COUNT);
}

// A best of 0 leaves its line empty. For the challenge a positive score takes precedence over the
// stage reached; if Max_Level were 10, a best stage of 4 with no score would read "Best: stage 4
// of 10".
void HomePanel::RefreshBests() {
  if (endlessBestText) {
    const int best = EndlessMode::Best();
    endlessBestText->text = best > 0 ? "Best score " + std::to_string(best) : "";
  }
  if (challengeBestText) {
    const std::string stages = std::to_string(ChallengeManager::Max_Level);
    if (const int score = ChallengeManager::BestScore(); score > 0)
      challengeBestText->text = "All " + stages + " stages cleared, best " + std::to_string(score);
    else if (const int stage = ChallengeManager::Best(); stage > 0)
      challengeBestText->text = "Best: stage " + std::to_string(stage) + " of " + stages;
    else
      challengeBestText->text = "";
  }
}

// LateUpdate calls this whether or not the view is up, so a save that fails during a game is
// noticed too. The line follows Any(), the notice follows the report count: a rise from 2 to 5
// between two calls gives one notice.
void HomePanel::RefreshSaveWarning() {
  if (saveWarningText) saveWarningText->text = eng::SaveFailures::Any() ? kSaveWarning : "";
  const int reported = eng::SaveFailures::ReportCount();
  // A drop, say from 4 to 0, is absorbed here and ends at the next test; otherwise it would pass
  // for a change and could raise a notice.
  if (reported < failuresShown_) failuresShown_ = reported;  // a new data folder started over
  if (reported == failuresShown_) return;
  // Moved on before the hook is tested, so with no hook set the notice is dropped, not held back
  // for later.
  failuresShown_ = reported;
  if (eng::SaveFailures::Any() && FlowDialogs::saveFailed) FlowDialogs::saveFailed(kSaveWarning);
}

// FirstStart calls this as well, so the automatic start takes the same path as a press, button
// sound included.
void HomePanel::OnPlayClick() {
  GoGame(GameMode::Main);
  GameDialogSounds::Button();
}
void HomePanel::OnEndlessClick() {
  GoGame(GameMode::Endless);
  GameDialogSounds::Button();
}
void HomePanel::OnChallengeClick() {
  GoGame(GameMode::Challenge);
  GameDialogSounds::Button();
}
void HomePanel::OnSettingClick() {
  GameDialogSounds::Button();
  // Registration comes before the dialog is asked for; it is repeated on each click, so neither
  // dialog depends on the other having been opened first.
  GameDialogTemplates::EnsureRegistered();
  SettingDialog::ShowDialog();
}
void HomePanel::OnLevelListClick() {
  GameDialogSounds::Button();
  GameDialogTemplates::EnsureRegistered();
  LevelListDialog::ShowDialog();
}

// Read once, so mainController has to be set and isHome settled between Create and Start; a later
// change does not bring the automatic start back.
void HomePanel::Start() {
  // Only a game that opens on the home screen (the window) goes into a first level by itself.
  firstStartPending_ = mainController && mainController->isHome;
}

void HomePanel::FirstStart() {
  // Cleared before anything else, so LateUpdate tries this once per panel, whether or not a game
  // follows.
  firstStartPending_ = false;
  if (CPlayerPrefs::HasKey(firstPlayGameKey)) return;
  CPlayerPrefs::SetBool(firstPlayGameKey, false);
  // Saved before the game begins, so quitting in the middle of that first level does not lead to a
  // second automatic start.
  CPlayerPrefs::Save();
  OnPlayClick();
}

// Runs once each time the view comes up. The labels are read again here because a game played in
// between may have changed the selected level and the bests.
void HomePanel::OnShown() {
  RefreshLevelBtn();
  RefreshBests();
  SoundHelper::PlayHomeBGM();
  livelyFrom_ = eng::Time::unscaledTime();
}

// The initial livelyFrom_ lies far in the past, so nothing counts as lively before the first
// OnShown. With livelyFrom_ at 10 s the spell lasts until just before 16 s, on the unscaled clock.
bool HomePanel::lively() const { return shown() && eng::Time::unscaledTime() - livelyFrom_ < kLivelySeconds; }

void HomePanel::Animate() {
  // Checked before lively(), so a touch wakes a resting screen in this same call. It also puts t
  // back to 0, which starts the motion again from its first pose.
  if (eng::Input* in = eng::Engine::Current()->Get<eng::Input>();
      in && (in->PointerDown() || in->PointerHeld() || in->WheelDelta() != 0))
    livelyFrom_ = eng::Time::unscaledTime();
  if (!lively()) {
    // The rest pose is written once on the way into rest; later calls leave here without touching
    // the nodes.
    if (resting_) return;
    // Back to rest, and no more frames asked for: the still screen lets the window sleep.
    resting_ = true;
    if (playPulse_) playPulse_->scale = 1;
    for (int i = 0; i < 3; ++i)
      if (faces_[i]) faces_[i]->anchoredPosition = faceRest_[i];
    return;
  }
  resting_ = false;
  // Subtracted as doubles and only then narrowed, which keeps the fraction exact after a long run.
  // The pulse below starts at scale 1 when t is 0, peaks at 1.04 near 0.75 s and is back at 1 near
  // 1.5 s.
  const float t = static_cast<float>(eng::Time::unscaledTime() - livelyFrom_);
  // A gentle breath of the play button, about one a second and a half.
  if (playPulse_) playPulse_->scale = 1 + 0.04f * (0.5f - 0.5f * std::cos(t * 4.2f));
  // Each mascot hops in turn: a quick rise and fall, then a pause.
  for (int i = 0; i < 3; ++i) {
    if (!faces_[i]) continue;
    // The cycle is 1.8 s and each face runs 0.45 s ahead of the one to its left. At t = 0.25 the
    // left face has phase 0.25 and is at its full 14 units, while the others, at 0.7 and 1.15,
    // stand still.
    const float phase = std::fmod(t + 0.45f * static_cast<float>(i), 1.8f);
    const float hop = phase < 0.5f ? std::sin(phase / 0.5f * eng::kPi) : 0.0f;
    faces_[i]->anchoredPosition = faceRest_[i] + eng::Vec2{0, 14 * hop};
  }
  // Reached only while lively. Leaving this out would stall the motion whenever nothing else asks
  // for a frame.
  eng::Engine::RequestNextFrame();
}

void HomePanel::LateUpdate() {
  RefreshSaveWarning();
  const bool home = mainController && mainController->isHome;
  // Taken before SetActive, because shown() already answers true afterwards and the change would
  // be lost. FirstStart comes after OnShown, and Animate asks shown() again since the steps before
  // it may have changed the view.
  const bool showing = home && !shown();
  if (view && home != shown()) view->SetActive(home);
  if (showing) OnShown();
  if (firstStartPending_) FirstStart();
  if (shown()) Animate();
}
