#include "game/ui/HomePanel.h"

#include "engine/core/GameObject.h"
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
#include "game/ui/GoalIcon.h"
#include "game/ui/CurrencyCanvas.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

namespace {
void GoGame(GameMode mode) {
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GO_GAME,
                                          GameModeInfo{mode, LevelType::None});
}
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
    RectTransform* slot = UiBuild::Node("Face", faces->transform(), RectTransform({0.5f, 0.5f}, {70, 70}, {(i - 1) * 96.f, i == 1 ? 8.f : 0.f}));
    GoalIcon::Build(slot->transform(), kinds[i], i == 1 ? 70.f : 58.f);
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

  home->playButton = UiBuild::Button(v, "Play", {0.5f, 0.46f}, {300, 92}, {0, 0}, Palette::ButtonPrimary, 40);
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
  for (eng::Button* b : {home->endlessButton, home->challengeButton}) {
    auto* img = b->GetComponent<eng::Image>();
    img->borderWidth = 2;
    img->borderColor = Palette::PanelBorder;
  }
  home->failuresShown_ = eng::SaveFailures::ReportCount();  // earlier ones show on the line alone
  home->view = view->gameObject();
  home->view->SetActive(false);
  return home;
}

bool HomePanel::shown() const { return view && view->activeSelf(); }

void HomePanel::RefreshLevelBtn() {
  const int level = LevelManager::currentSelectLevel;
  const bool bonus = BonusLevelManager::Instance().IsBonusLevel(level);
  if (playBtnText) playBtnText->text = bonus ? "Bonus Level" : "Level " + std::to_string(level);
  if (levelText)
    levelText->text = "Unlocked " + std::to_string(LevelManager::currentMaxLevel) + " of " +
                      std::to_string(LevelManager::MAX_LEVEL_COUNT);
}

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

void HomePanel::RefreshSaveWarning() {
  if (saveWarningText) saveWarningText->text = eng::SaveFailures::Any() ? kSaveWarning : "";
  const int reported = eng::SaveFailures::ReportCount();
  if (reported < failuresShown_) failuresShown_ = reported;  // a new data folder started over
  if (reported == failuresShown_) return;
  failuresShown_ = reported;
  if (eng::SaveFailures::Any() && FlowDialogs::saveFailed) FlowDialogs::saveFailed(kSaveWarning);
}

void HomePanel::OnPlayClick() { GoGame(GameMode::Main); }
void HomePanel::OnEndlessClick() { GoGame(GameMode::Endless); }
void HomePanel::OnChallengeClick() { GoGame(GameMode::Challenge); }

void HomePanel::LateUpdate() {
  RefreshSaveWarning();
  const bool home = mainController && mainController->isHome;
  if (home && !shown()) {
    RefreshLevelBtn();
    RefreshBests();
    SoundHelper::PlayHomeBGM();
  }
  if (view && home != shown()) view->SetActive(home);
}
