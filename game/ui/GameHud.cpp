#include "game/ui/GameHud.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/level/LevelData.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreController.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;
using eng::Vec2;

namespace {
constexpr float kBarWidth = 170;
}

GameHud* GameHud::Build(eng::GameObject* parent) {
  eng::GameObject* root = eng::GameObject::Create("GameHud", parent ? parent->transform() : nullptr);
  root->AddComponent<eng::Canvas>();
  GameHud* hud = root->AddComponent<GameHud>();
  eng::Transform* ui = root->transform();

  RectTransform* top = UiBuild::Node("TopBar", ui, RectTransform());
  top->anchorMin = {0, 1};
  top->anchorMax = {1, 1};
  top->pivot = {0.5f, 1};
  top->sizeDelta = {0, 96};
  top->gameObject()->AddComponent<eng::Image>(Palette::Wall.WithAlpha(0.55f));

  hud->level_ = UiBuild::Node("Level", top->transform(), RectTransform({0, 0.5f}, {220, 40}, {134, 14}))
                    ->gameObject()
                    ->AddComponent<eng::Text>("Level 1", 30, Palette::Text, true);
  hud->level_->align = eng::TextAlign::Left;
  hud->goals_ = UiBuild::Node("Goals", top->transform(), RectTransform({0, 0.5f}, {220, 30}, {134, -22}))
                    ->gameObject()
                    ->AddComponent<eng::Text>("", 22, Palette::TextDim);
  hud->goals_->align = eng::TextAlign::Left;
  hud->score_ = UiBuild::Node("Score", top->transform(), RectTransform({0.5f, 0.5f}, {200, 40}, {110, 16}))
                    ->gameObject()
                    ->AddComponent<eng::Text>("0", 32, Palette::Gold, true);
  RectTransform* bar = UiBuild::Node("Stars", top->transform(), RectTransform({0.5f, 0.5f}, {kBarWidth, 12}, {110, -20}));
  bar->gameObject()->AddComponent<eng::Image>(Palette::Background, 6);
  hud->starFill_ = UiBuild::Node("Fill", bar->transform(), RectTransform({0, 0.5f}, {0, 12}));
  hud->starFill_->pivot = {0, 0.5f};
  hud->starFill_->gameObject()->AddComponent<eng::Image>(Palette::Gold, 6);
  // Star marks at the two-thirds and the full target.
  const float marks[3] = {0.33f, 0.667f, 1.0f};
  for (int i = 0; i < 3; ++i)
    hud->stars_[i] = UiBuild::Node("Star", bar->transform(), RectTransform({marks[i], 0.5f}, {18, 18}))
                         ->gameObject()
                         ->AddComponent<eng::Image>(Palette::TextDim, 9);

  RectTransform* banner = UiBuild::Node("EndBanner", ui, RectTransform({0.5f, 0.55f}, {440, 170}));
  auto* panel = banner->gameObject()->AddComponent<eng::Image>(Palette::Panel, 28);
  panel->borderWidth = 2;
  panel->borderColor = Palette::PanelBorder;
  hud->bannerTitle_ = UiBuild::Node("Title", banner->transform(), RectTransform({0.5f, 0.5f}, {400, 50}, {0, 28}))
                          ->gameObject()
                          ->AddComponent<eng::Text>("", 40, Palette::Text, true);
  hud->bannerHint_ = UiBuild::Node("Hint", banner->transform(), RectTransform({0.5f, 0.5f}, {400, 30}, {0, -34}))
                         ->gameObject()
                         ->AddComponent<eng::Text>("", 24, Palette::TextDim);
  hud->banner_ = banner->gameObject();
  hud->banner_->SetActive(false);
  return hud;
}

void GameHud::LateUpdate() {
  auto& score = ScoreController::Instance();
  level_->text = "Level " + std::to_string(LevelManager::currentSelectLevel);
  score_->text = std::to_string(score.TotalScore());
  const float share =
      score.MaxScore() > 0 ? std::min(1.0f, static_cast<float>(score.TotalScore()) / score.MaxScore()) : 0.0f;
  starFill_->sizeDelta.x = kBarWidth * share;
  const int stars = score.GetStarCount();
  for (int i = 0; i < 3; ++i) stars_[i]->color = i < stars ? Palette::Gold : Palette::TextDim;

  std::string goals;
  if (const auto& level = LevelManager::currentLevelData) {
    int done = 0, target = 0;
    for (const Goal& g : level->levelGoals) {
      done += std::min(g.targetProgress, g.targetNum);
      target += g.targetNum;
    }
    if (target > 0) goals = "Zombies " + std::to_string(done) + " / " + std::to_string(target);
  }
  goals_->text = goals;

  banner_->SetActive(GameEndBanner::shown);
  if (GameEndBanner::shown) {
    bannerTitle_->text = GameEndBanner::won ? "Level complete!" : "Out of room";
    bannerTitle_->color = GameEndBanner::won ? Palette::Gold : Palette::Danger;
    bannerHint_->text = GameEndBanner::won ? "N: next level    R: play again" : "R: try again";
  }
}
