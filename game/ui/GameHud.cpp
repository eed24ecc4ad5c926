/*
 * Builds the whole in-game screen in code and keeps it in step with the game by polling. Build
 * creates the controls from back to front and wires their buttons; after that LateUpdate drives
 * everything, comparing the game's level, score, danger and end state with what was last shown and
 * acting on the differences. A new level goes through StartNewGame, which clears the remnants of
 * the last game, and a new score goes through OnScoreChange, which moves the slider, the label and
 * the stars. The mode decides which of two score layouts is visible.
 */
#include "game/ui/GameHud.h"
#include "game/flow/MainController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BrickZone.h"
#include "game/board/level/LevelData.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/ChallengeManager.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Reg.h"
#include "game/flow/ScoreController.h"
#include "game/framework/Palette.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/transform/ZerrowTransformEffect.h"
#include "game/ui/anim/UiEffectSequences.h"
#include "game/ui/ComboBar.h"
#include "game/ui/DangerWarning.h"
#include "game/ui/GameAdFreeBall.h"
#include "game/ui/GamePanelBottom.h"
#include "game/ui/GameWinBanner.h"
#include "game/ui/RewardCoin.h"
#include "game/framework/ScoreUpdater.h"
#include "game/framework/Timer.h"
#include "game/ui/HomePanel.h"
#include "game/ui/InteractionPanel.h"
#include "game/ui/PauseOverlay.h"
#include "game/ui/SpeedUpIndicator.h"
#include "game/ui/TopGoalsCollection.h"
#include "game/ui/UiBuild.h"
#include "engine/resources/Templates.h"
#include "game/cannon/Character.h"
#include "game/cannon/Ids.h"
#include "game/framework/table/Table.h"
#include "game/meta/guide/GuideConfig.h"
#include "game/meta/guide/GuideController.h"
#include "game/meta/prop/PropModel.h"
#include "game/platform/GameAnalytics.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/guide/ButtonGuideDialog.h"

using eng::RectTransform;
using eng::Vec2;

namespace {
constexpr float kTopHeight = 132;
constexpr float kBarWidth = 190;
constexpr float kBarRight = 28;  // the right margin of the score and its slider
// Positions along the slider as parts of its width: on a bar of 190 the first star sits at about
// 63 and the last at the right end.
constexpr float kStarAt[3] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};

eng::Text* Label(eng::Transform* parent, const char* name, const RectTransform& layout, const char* text, float size,
                 eng::Color color, bool bold, eng::TextAlign align = eng::TextAlign::Center) {
  auto* t = UiBuild::Node(name, parent, layout)->gameObject()->AddComponent<eng::Text>(text, size, color, bold);
  t->align = align;
  return t;
}

void Dispatch(AppEventType type) { EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), type); }
}  // namespace

// Creation order is drawing order, so a control moved up or down in this method also changes what
// covers it. Both controllers may be null: the buttons then do nothing or look up the global
// controller. The HUD keeps plain pointers to them, so they must outlive it.
GameHud* GameHud::Build(eng::GameObject* parent, GameController* controller, MainController* mainController) {
  eng::GameObject* root = eng::GameObject::Create("GameHud", parent ? parent->transform() : nullptr);
  root->AddComponent<eng::Canvas>();
  GameHud* hud = root->AddComponent<GameHud>();
  hud->gameController = controller;
  eng::Transform* ui = root->transform();

  // Drawn first: the glow lies under every control.
  hud->warning = DangerWarning::Create(ui);

  RectTransform* top = UiBuild::Node("TopBar", ui, RectTransform());
  // Anchored to both top corners with no extra width, the bar spans the canvas at any size; the
  // pivot on its upper edge makes its height reach downwards.
  top->anchorMin = {0, 1};
  top->anchorMax = {1, 1};
  top->pivot = {0.5f, 1};
  top->sizeDelta = {0, kTopHeight};
  top->gameObject()->AddComponent<eng::Image>(Palette::Wall.WithAlpha(0.55f));
  eng::Transform* t = top->transform();

  // Pause: a round button with two bars.
  RectTransform* pause = UiBuild::Node("Pause", t, RectTransform({0, 1}, {56, 56}, {42, -38}));
  auto* pauseBg = pause->gameObject()->AddComponent<eng::Image>(Palette::ButtonSecondary, 16);
  pauseBg->topLighten = 0.12f;
  pauseBg->borderWidth = 2;
  pauseBg->borderColor = Palette::PanelBorder;
  for (float x : {-8.0f, 8.0f})
    UiBuild::Node("Bar", pause->transform(), RectTransform({0.5f, 0.5f}, {9, 26}, {x, 0}))
        ->gameObject()
        ->AddComponent<eng::Image>(Palette::Text, 3)
        ->raycastTarget = false;
  hud->pauseButton = pause->gameObject()->AddComponent<eng::Button>();
  hud->pauseButton->onClick = [hud] { hud->OnPauseClick(); };

  // Help: a round "?" between the level and the score.
  RectTransform* help = UiBuild::Node("HowToPlay", t, RectTransform({0, 1}, {48, 48}, {284, -38}));
  auto* helpBg = help->gameObject()->AddComponent<eng::Image>(Palette::ButtonSecondary, 24);
  helpBg->topLighten = 0.12f;
  helpBg->borderWidth = 2;
  helpBg->borderColor = Palette::PanelBorder;
  Label(help->transform(), "Mark", RectTransform({0.5f, 0.5f}, {48, 48}), "?", 30, Palette::Text, true);
  hud->howToPlay = help->gameObject()->AddComponent<eng::Button>();
  hud->howToPlay->onClick = [hud] { hud->OnHowPlayClick(); };

  hud->level_ = Label(t, "Level", RectTransform({0, 1}, {170, 40}, {160, -38}), "Level 1", 30, Palette::Text, true,
                      eng::TextAlign::Left);
  // The position is that of the label's centre: 28 of margin and half of 190 put it 123 from the
  // right, so the right edge keeps the margin.
  hud->score_ = Label(t, "Score", RectTransform({1, 1}, {kBarWidth, 34}, {-kBarRight - kBarWidth / 2, -26}), "0", 30,
                      Palette::Gold, true);
  RectTransform* bar = UiBuild::Node("Slider", t, RectTransform({1, 1}, {kBarWidth, 12}, {-kBarRight - kBarWidth / 2, -56}));
  bar->gameObject()->AddComponent<eng::Image>(Palette::Background, 6)->raycastTarget = false;
  hud->slider_ = bar->gameObject();
  hud->starFill_ = UiBuild::Node("Fill", bar->transform(), RectTransform({0, 0.5f}, {0, 12}));
  // With the pivot on the left edge, a growing width extends the fill to the right only.
  hud->starFill_->pivot = {0, 0.5f};
  hud->starFill_->gameObject()->AddComponent<eng::Image>(Palette::Gold, 6)->raycastTarget = false;
  for (int i = 0; i < 3; ++i) {
    hud->stars_[i] = Label(bar->transform(), "Star", RectTransform({kStarAt[i], 0.5f}, {30, 30}, {i == 2 ? -4.f : 0.f, 0}),
                           "\u2605", 28, Palette::TextDim, true);
    hud->stars_[i]->outline = true;
    hud->starEffects_[i] = hud->stars_[i]->gameObject()->AddComponent<ZerrowTransformEffect>();
    // The effect is set up once here; SetStar and PlayStarEffect later only stop and play it.
    UiEffectSequences::StarLight(*hud->starEffects_[i], *hud->stars_[i]);
  }

  // Second row: the goals in the main mode, the stage or move line in the others.
  RectTransform* goals = UiBuild::Node("Goals", t, RectTransform({0.5f, 1}, {500, 52}, {0, -100}));
  hud->topGoalsCollection = goals->gameObject()->AddComponent<TopGoalsCollection>();
  hud->topGoalsCollection->goalContainer = goals;
  hud->goalsRow_ = goals->gameObject();
  // Endless and challenge play have no stars to earn: the score stands alone at the right end of the
  // first row, flush with the slider's edge in the main mode, under a small caption.
  RectTransform* challenge = UiBuild::Node("Challenge", t, RectTransform());
  // Stretched over the top bar, so the labels inside can anchor to the same corners as those of
  // the main mode.
  challenge->Stretch();
  Label(challenge->transform(), "ScoreCaption", RectTransform({1, 1}, {kBarWidth, 24}, {-kBarRight - kBarWidth / 2, -22}),
        "Score", 20, Palette::TextDim, false, eng::TextAlign::Right);
  hud->challengeScore_ = Label(challenge->transform(), "ChallengeScore",
                               RectTransform({1, 1}, {kBarWidth, 40}, {-kBarRight - kBarWidth / 2, -52}), "", 34,
                               Palette::Gold, true, eng::TextAlign::Right);
  hud->challengeLv_ = Label(challenge->transform(), "Stage", RectTransform({0.5f, 1}, {400, 40}, {0, -100}), "", 28,
                            Palette::Text, true);
  hud->challengeGroup_ = challenge->gameObject();
  hud->challengeGroup_->SetActive(false);

  hud->comboBar = ComboBar::Create(ui);
  // 172 below the top of the canvas, which leaves the bar clear of the top bar's 132.
  hud->comboBar->GetComponent<RectTransform>()->anchoredPosition = {0, -kTopHeight - 40};
  hud->comboBar->gameObject()->SetActive(Reg::IsTestMode);

  hud->bottom = GamePanelBottom::Create(ui);
  hud->gameAdFreeBall = GameAdFreeBall::Create(hud->bottom->transform(), controller ? controller->character : nullptr);
  hud->speedUp = SpeedUpIndicator::Create(ui, controller ? controller->ballSpeedAccelerator : nullptr);
  hud->rewardCoin = RewardCoin::Create(ui);

  // Above the play controls, under the screens that must stay usable while input is frozen.
  hud->interactionPanel = InteractionPanel::Create(ui);

  RectTransform* banner = UiBuild::Node("EndBanner", ui, RectTransform({0.5f, 0.55f}, {440, 230}));
  auto* panel = banner->gameObject()->AddComponent<eng::Image>(Palette::Panel, 28);
  panel->borderWidth = 2;
  panel->borderColor = Palette::PanelBorder;
  hud->bannerTitle_ = Label(banner->transform(), "Title", RectTransform({0.5f, 1}, {400, 50}, {0, -46}), "", 40,
                            Palette::Text, true);
  hud->bannerHint_ = Label(banner->transform(), "Hint", RectTransform({0.5f, 1}, {400, 30}, {0, -94}), "", 24,
                           Palette::TextDim, false);
  eng::Button* home = UiBuild::Button(banner->transform(), "Home", {0.5f, 0}, {120, 60}, {-136, 52},
                                      Palette::ButtonSecondary, 26);
  home->onClick = [] { Dispatch(AppEventType::BACK_HOME); };
  hud->bannerHome_ = home->GetComponent<RectTransform>();
  eng::Button* retry = UiBuild::Button(banner->transform(), "Retry", {0.5f, 0}, {120, 60}, {0, 52},
                                       Palette::ButtonSecondary, 26);
  retry->onClick = [mainController] {
    if (mainController) mainController->PlayAgain();
  };
  hud->bannerRetry_ = retry->GetComponent<RectTransform>();
  hud->bannerNext_ = UiBuild::Button(banner->transform(), "Next", {0.5f, 0}, {120, 60}, {136, 52},
                                     Palette::ButtonPrimary, 26);
  hud->bannerNext_->onClick = [mainController] {
    if (mainController) mainController->PlayNext();
  };
  hud->banner_ = banner->gameObject();
  // Hidden until LateUpdate finds a finished game to report.
  hud->banner_->SetActive(false);

  // Made last, so that the pause and home screens cover the banner and the play controls.
  hud->pauseOverlay = PauseOverlay::Create(ui);
  hud->pauseOverlay->gameController = controller;
  hud->homePanel = HomePanel::Create(ui);
  hud->homePanel->mainController = mainController;
  // The bottom bar was created without its game objects and gets them here, before the first
  // StartNewGame calls its ResetProp.
  hud->bottom->character = controller ? controller->character : nullptr;
  hud->bottom->brickZone = controller ? controller->brickZone : nullptr;
  return hud;
}

// The controller given to Build wins over the global one. The result can be null, so callers check
// it.
GameController* GameHud::Controller() const { return gameController ? gameController : GameController::Instance(); }

// Runs at each new game because both answers can change between games: test mode may be switched,
// and a higher level may unlock the first prop.
void GameHud::ResetUI() {
  comboBar->gameObject()->SetActive(Reg::IsTestMode);
  if (howToPlay) howToPlay->gameObject()->SetActive(HowToPlayOffered());
}

bool GameHud::HowToPlayOffered() {
  auto table = Table<PropModel>::Ins();
  if (!table) return false;
  // One prop within reach is enough: with unlock levels 5 and 9, the button appears once the
  // highest level reached is 5.
  for (const PropModel* m : table->GetAllModel())
    if (m->unlockLevel <= LevelManager::currentMaxLevel) return true;
  return false;
}

void GameHud::OnHowPlayClick() {
  // Without a registered template there is nothing to open, and a dialog already on screen must
  // not be opened a second time.
  if (!eng::Templates::Has(DialogUtil::TemplateName(kHowPlayDialog))) return;
  if (Dialog::CheckDialogShowing(kHowPlayDialog)) return;
  DialogUtil::ShowDialog(kHowPlayDialog);
}

// The bottom bar binds its buttons for a new game at the end of the frame it starts in; a battle that
// begins in that same frame (no start dialog to wait for) finds them bound first.
GamePanelBottom::PropGuide GameHud::BoundPropGuide(int level) {
  GamePanelBottom::PropGuide p = bottom->PropGuideFor(level);
  // A prop id without a button means that a guide is due but its button is not bound yet. Binding
  // and asking again gives the guide its target; the button can still be null, and the caller
  // passes it on as it is.
  if (p.propId != 0 && !p.button) {
    bottom->ResetProp();
    p = bottom->PropGuideFor(level);
  }
  return p;
}

void GameHud::TryTriggerGuide() {
  GameController* gc = Controller();
  GuideController* guides = GuideController::Instance();
  // Each of these is needed further down or switches the hints off, so without one of them the
  // level starts with no guide.
  if (!gc || !gc->levelData || !guides || !GuideController::numberedLevelHints) return;
  // The hints belong to numbered levels of the main mode. Bonus levels are left out, and a running
  // playback must not be interrupted by a guide.
  if (GameModeDispatcher::Instance().gameMode != GameMode::Main || gc->levelData->levelType == LevelType::Bonus ||
      GameAnalytics::IsPlaybackRunning())
    return;
  const int level = LevelManager::currentSelectLevel;
  auto trigger = [](EGuideType type, eng::GameObject* target) {
    GuideTrigger t;
    t.type = type;
    t.target = target;
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GUIDE_TRIGGER, t);
  };
  // At most one guide starts, tried in this order: the basic controls on level 1, the ball swap on
  // its own level, then a prop. Once the swap guide is no longer needed, its level falls through
  // to the prop check.
  if (level == 1) {
    trigger(EGuideType::Operate, nullptr);
  } else if (level == GuideConfig::swapBallsGuideLevel && guides->NeedGuide(EGuideType::ChangeBall)) {
    Character* cannon = gc->character ? gc->character : Character::Instance();
    if (cannon)
      ButtonGuideDialog::ShowDialog(EGuideType::ChangeBall, GuideController::kChangeBallText,
                                    cannon->transform()->position());
  } else if (const GamePanelBottom::PropGuide p = BoundPropGuide(level); p.propId != 0) {
    // Translates the prop's id into its guide type. An id without a case starts nothing.
    switch (p.propId) {
      case Ids::Prop_SuperAim: trigger(EGuideType::Prop_SuperAnim, p.button); break;
      case Ids::Prop_AddBall: trigger(EGuideType::Prop_AddBall, p.button); break;
      case Ids::Prop_BombLine: trigger(EGuideType::Prop_BombLine, p.button); break;
      case Ids::Prop_Rainbow: trigger(EGuideType::Prop_RainbowBall, p.button); break;
      default: break;
    }
  }
}

// Called from LateUpdate when the controller's level data differs from shownLevel_, which is
// stored first so that the next frame does not start the game again. Everything the last game left
// on screen or still has in motion is cleared here.
void GameHud::StartNewGame(const LevelDataPtr& level) {
  shownLevel_ = level;
  // The number of the level being played: a win moves the selection on before the end dialogs.
  shownLevelNumber_ = LevelManager::currentSelectLevel;
  ResetUI();
  warning->CloseWaring();
  comboBar->ResetCombo();
  topGoalsCollection->Setup(level);

  // Stopped before the width is set to 0, or the old tween would fill the bar again.
  sliderTween_.Kill();
  starFill_->sizeDelta.x = 0;
  score01 = 0;
  shownScore_ = shownLabel_ = 0;
  // The old roll writes to the same label, so it is ended and dropped before the label gets its
  // new text.
  if (scoreRoll_) scoreRoll_->Complete(false);
  scoreRoll_.reset();
  score_->text = std::to_string(shownScore_);
  rewardCoin->ResetCounter();
  // Allows the flourish again. A banner from the last win may still be on screen, or may have gone
  // by itself, hence the check below.
  winShown_ = false;
  if (GameWinBanner* old = winBanner_.get()) eng::Destroy(old->gameObject());
  // Only the first star starts lit. None is animated here, so resetting three stars does not set
  // off three sounds.
  for (int i = 0; i < 3; ++i) SetStar(i, i == 0, false);
  SoundHelper::LightStar();
  // The first star lights again for the new game.
  PlayStarEffect(0);
  bottom->ResetProp();
  gameAdFreeBall->Reset();

  const bool main = GameModeDispatcher::Instance().gameMode == GameMode::Main;
  // The two layouts exclude each other: goals, slider and score in the main mode, the caption
  // group in the others.
  goalsRow_->SetActive(main);
  slider_->SetActive(main);
  score_->gameObject()->SetActive(main);
  challengeGroup_->SetActive(!main);
  // Fills the labels at once, so the group does not appear with the text of the last game. In the
  // main mode it changes nothing.
  SetScoreForChallenge();
}

void GameHud::SetScoreForChallenge() {
  const GameMode mode = GameModeDispatcher::Instance().gameMode;
  const int total = ScoreController::Instance().TotalScore();
  if (mode == GameMode::Challenge) {
    const int high = LevelManager::currentLevelData ? LevelManager::currentLevelData->challengeHighScore : 0;
    // A level without a target score shows the score alone.
    challengeScore_->text = high > 0 ? std::to_string(total) + "/" + std::to_string(high) : std::to_string(total);
    challengeLv_->text = "Stage " + std::to_string(ChallengeManager::Instance().Stage()) + " of " +
                         std::to_string(ChallengeManager::Max_Level);
  } else if (mode == GameMode::Endless) {
    challengeScore_->text = std::to_string(total);
    const BrickZone* zone = BrickZone::Instance();
    // Without a board the move count shows as 0.
    challengeLv_->text = "Move " + std::to_string(zone ? zone->moveDownStep : 0);
  }
}

const std::string& GameHud::ScoreText() const { return score_->text; }

GameWinBanner* GameHud::WinBanner() const { return winBanner_.get(); }

// An index outside 0 to 2 reads as not lit instead of reaching past the array.
bool GameHud::starShown(int i) const { return i >= 0 && i < 3 && starOn_[i]; }

void GameHud::SetStar(int i, bool on, bool animate) {
  starOn_[i] = on;
  // The effect is stopped before colour and scale are set, so a flash cut short cannot leave the
  // star at an odd size or overwrite its new state.
  starEffects_[i]->Stop();
  stars_[i]->color = on ? Palette::Gold : Palette::TextDim;
  stars_[i]->rectTransform()->scale = 1;
  if (!animate) return;
  SoundHelper::LightStar();
  PlayStarEffect(i);
}

void GameHud::PlayStarEffect(int i) {
  starEffects_[i]->Stop();
  starEffects_[i]->PlayEffect(false);
}

// Takes the new total as shown at once, so LateUpdate does not call again for the same score while
// the slider and the label are still moving.
void GameHud::OnScoreChange() {
  auto& score = ScoreController::Instance();
  shownScore_ = score.TotalScore();
  // A level too small for a target (no target score) counts as full once anything is scored, as
  // the star count does.
  score01 = score.MaxScore() > 0 ? std::clamp(static_cast<float>(score.TotalScore()) / score.MaxScore(), 0.0f, 1.0f)
                                 : (score.TotalScore() > 0 ? 1.0f : 0.0f);
  // The new tween reads the fill's current width as its start, so quick score changes carry on
  // without a jump. A score of 150 out of 600 aims for 0.25 of the bar, a width of 47.5.
  sliderTween_.Kill();
  RectTransform* fill = starFill_;
  sliderTween_ = eng::DOTo([fill] { return fill->sizeDelta.x; }, [fill](float v) { fill->sizeDelta.x = v; },
                           kBarWidth * score01, 0.2f)
                     .SetTarget(fill);
  // A higher score rolls up from what the label shows; a lower one (a withdrawn shot) is shown at once.
  const int from = scoreRoll_ && !scoreRoll_->IsCompleted() ? scoreRoll_->CurrentValue() : shownLabel_;
  // The starting value was read above, while the old roll still held it. The roll must end here,
  // or two of them would write to one label.
  if (scoreRoll_) scoreRoll_->Complete(false);
  eng::Text* label = score_;
  int* shown = &shownLabel_;
  // Keeps shownLabel_ equal to the text on screen, which gives the next roll its start when none
  // is running.
  auto show = [label, shown](int v) {
    *shown = v;
    label->text = std::to_string(v);
  };
  // With 40 on the label, a total of 100 rolls up from 40, while a total of 30 replaces it
  // directly.
  if (shownScore_ > from)
    scoreRoll_ = Timer::ScheduleScoreUpdater(from, shownScore_, show, show, this);
  else
    show(shownScore_);
  SetScoreForChallenge();
  // The first star is always lit; the others follow the score controller's thresholds both ways
  // (an undone turn can take a star back).
  const int stars = std::max(1, score.GetStarCount());
  // Only stars whose state differs are touched, so one that is already lit does not flash on every
  // hit. Going from one star to three lights both others; dropping back to two dims the last
  // without sound or effect.
  for (int i = 1; i < 3; ++i)
    if ((i < stars) != starOn_[i]) SetStar(i, i < stars, i < stars);
}

void GameHud::OnPauseClick() {
  GameController* gc = Controller();
  // A finished game is not paused: resuming it would set it running again.
  if (!gc || gc->GameState() == GameController::State::Stop) return;
  // When set, this callback replaces the built-in pause entirely: the game is not paused here and
  // the overlay stays hidden, so the callback has to see to both.
  if (pauseDialog) {
    pauseDialog();
    return;
  }
  gc->PauseGame(true);
  pauseOverlay->Show();
}

void GameHud::LateUpdate() {
  GameController* gc = Controller();
  // Comes before the score check: StartNewGame sets the shown score to 0, so a total that is
  // already higher is picked up in this same frame.
  if (gc && gc->levelData && gc->levelData != shownLevel_) StartNewGame(gc->levelData);
  switch (GameModeDispatcher::Instance().gameMode) {
    case GameMode::Endless: level_->text = "Endless"; break;
    case GameMode::Challenge: level_->text = "Challenge"; break;
    default: level_->text = "Level " + std::to_string(shownLevelNumber_);
  }
  // Compared with the last total handled, not with the label, which may still be rolling.
  if (ScoreController::Instance().TotalScore() != shownScore_) OnScoreChange();
  // Refreshed each frame because the stage and the move count can change while the score stays the
  // same.
  if (challengeGroup_->activeSelf()) SetScoreForChallenge();

  const bool danger = gc && gc->warningShown;
  // Acts only when the danger begins or ends, since the warning runs its own pulse in between.
  if (danger && !warning->isWaringEnable) warning->Warning();
  if (!danger && warning->isWaringEnable) warning->CloseWaring();

  // A won game plays the victory flourish once.
  if (gc && gc->GameState() == GameController::State::Stop && gc->isWin && !winShown_) {
    // The stopped state lasts many frames; this flag keeps each of them from creating another
    // banner. StartNewGame clears it.
    winShown_ = true;
    winBanner_ = GameWinBanner::Create(transform());
  }

  // The home screen hides the end banner even while the last result is still set.
  const bool home = homePanel->shown();
  banner_->SetActive(GameEndBanner::shown && !home);
  if (GameEndBanner::shown && !home) {
    bannerTitle_->text = GameEndBanner::won ? "Level complete!" : "Out of room";
    bannerTitle_->color = GameEndBanner::won ? Palette::Gold : Palette::Danger;
    bannerHint_->text = !GameEndBanner::won         ? "Try the level again"
                        : GameEndBanner::stars == 1 ? "1 star"
                                                    : std::to_string(GameEndBanner::stars) + " stars";
    // After a loss there is no next level to offer, so only Home and Retry remain.
    bannerNext_->gameObject()->SetActive(GameEndBanner::won);
    // Two buttons after a loss, three after a win, centred either way.
    const float step = GameEndBanner::won ? 136.f : 72.f;
    // The buttons are 120 wide. After a win their centres are 136 apart, leaving gaps of 16; after
    // a loss they sit at -72 and 72, leaving one gap of 24.
    bannerHome_->anchoredPosition.x = -step;
    bannerRetry_->anchoredPosition.x = GameEndBanner::won ? 0.f : step;
  }
}
