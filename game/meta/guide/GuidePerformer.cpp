/*
 * Runs a guide's demonstration level as a loop behind the popup: Play sets the board, a timer
 * calls Fire, and the turn end or game over schedules Play again. The loop ends through the
 * popup's close callback, which calls Stop before handing over to the real level. Timers are not
 * cancelled; each remembers the generation_ it was made in and does nothing once Stop has raised
 * that number.
 */
#include "game/meta/guide/GuidePerformer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/cannon/Character.h"
#include "game/flow/GameController.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelManager.h"
#include "game/framework/Timer.h"
#include "game/meta/guide/GuideConfig.h"
#include "game/meta/guide/GuideManager.h"

void GuidePerformer::HandleBrickGuide(const LevelDataPtr& levelData, const std::function<void()>& onGuideComplete,
                                      const std::function<void()>& onNoGuide) {
  GuideManager& manager = GuideManager::Instance();
  const GameMode mode = GameModeDispatcher::Instance().gameMode;
  const bool mainMode = mode != GameMode::Endless && mode != GameMode::Challenge;
  if (!mainMode || !levelData || !manager.ShouldShowBrickGuide(*levelData, LevelManager::currentSelectLevel)) {
    if (onNoGuide) onNoGuide();
    return;
  }
  // Stop comes first so that timers of an earlier demonstration are outdated, and gen below is
  // taken from the new generation.
  Stop();
  running_ = true;
  volleys_ = 0;
  key_ = manager.brickGuideInfo.guideKey;
  const int gen = generation_;
  manager.PlayBrickGuide(
      [this, gen, onGuideComplete] {
        // Stopping before onGuideComplete keeps the real level's turn ends from scheduling
        // replays. A callback from an older generation leaves the current demonstration alone.
        if (gen == generation_) Stop();
        if (onGuideComplete) onGuideComplete();
      },
      LevelManager::currentSelectLevel);
  if (!running_ || gen != generation_) return;  // closed already
  Play();
  // Without a window the popup is read and closed at once.
  if (running_ && gen == generation_ && !manager.PopupOpen()) manager.ForceExit();
}

void GuidePerformer::Play() {
  // Cleared here so that the next turn end can schedule a replay.
  replayPending_ = false;
  GameController* controller = GameController::Instance();
  LevelDataPtr demo = controller ? LevelManager::LoadGuideLevel(key_) : nullptr;
  if (!demo) {
    // Without a board or a level to show, the popup is closed, which also runs onGuideComplete.
    GuideManager::Instance().ForceExit();
    return;
  }
  LevelManager::currentLevelData = demo;  // the demonstration's goals are the ones checked
  controller->SetLevelData(demo);
  controller->RefreshGame();
  const int gen = generation_;
  Timer::Schedule(
      kFirstShotDelay,
      [this, gen] {
        if (gen == generation_ && running_) Fire();
      },
      controller);
}

void GuidePerformer::Fire() {
  GameController* controller = GameController::Instance();
  Character* cannon = controller ? controller->character : nullptr;
  eng::Renderer* renderer = eng::Renderer::Current();
  if (!cannon || !renderer) return;
  // A point along the aim, as a finger would release there.
  const double rad = GuideConfig::GetShootAngle(key_) * 3.14159265358979323846 / 180.0;
  const eng::Vec3 c = cannon->transform()->position();
  // The point lies 3 world units from the cannon. An angle of 10 gives about 0.52 right and 2.95
  // up; 0 gives straight up.
  const eng::Vec2 target{c.x + static_cast<float>(std::sin(rad)) * 3.0f, c.y + static_cast<float>(std::cos(rad)) * 3.0f};
  const int before = cannon->State() == ECharacterState::None ? 1 : 0;
  cannon->ManualHit(renderer->camera().WorldToScreen(target));
  // A volley counts only if the cannon was idle before the hit and left that state because of it.
  if (before && cannon->State() != ECharacterState::None) ++volleys_;
}

void GuidePerformer::HandleBallsFallDownGuide() {
  if (running_) ScheduleReplay(kReplayDelay);
}

void GuidePerformer::PlayGuideAgain() {
  if (running_) ScheduleReplay(kReplayDelay);
}

void GuidePerformer::ScheduleReplay(float delay) {
  if (replayPending_) return;  // a game over at a turn end asks twice
  GameController* controller = GameController::Instance();
  if (!controller) return;
  replayPending_ = true;
  const int gen = generation_;
  Timer::Schedule(
      delay,
      [this, gen] {
        if (gen == generation_ && running_) Play();
      },
      controller);
}

void GuidePerformer::Stop() {
  ++generation_;
  running_ = false;
  replayPending_ = false;
}

void GuidePerformer::Reset() {
  Stop();
  volleys_ = 0;
  key_.clear();
  GuideManager::Instance().Reset();
}
