/*
 * Maps game events to clip names and music, and limits how often the frequent ones sound. Clips go
 * through Play, which prefers the audio controller and falls back on the engine's audio; music has
 * no such fallback. The time stamps, the clock and the button flag are static and last until
 * Reset.
 */
#include "game/framework/SoundHelper.h"

#include <limits>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/board/level/LevelData.h"
#include "game/framework/Timer.h"
#include "game/framework/audio/AudioController.h"
#include "game/framework/audio/SoundConstants.h"

namespace {
// Any finite time minus this is infinite, so the first request always passes the throttle.
constexpr double kNever = -std::numeric_limits<double>::infinity();
double EngineMilliseconds() { return eng::Time::realtimeSinceStartup() * 1000.0; }
}  // namespace

double SoundHelper::laserLastTimestmp = kNever;
double SoundHelper::hitLastTimestmp = kNever;
double SoundHelper::normalDieLastTimestmp = kNever;
std::function<double()> SoundHelper::clock = EngineMilliseconds;
bool SoundHelper::pressSounded_ = false;

// Also puts the engine clock back, so a replacement clock has to be set after this call.
void SoundHelper::Reset() {
  laserLastTimestmp = hitLastTimestmp = normalDieLastTimestmp = kNever;
  clock = EngineMilliseconds;
  pressSounded_ = false;
}

// Returns whether the sound may play, and moves the stamp only when it may. With an interval of
// 100 ms, requests at 0, 60 and 120 play the first and third: the refused one does not extend the
// wait.
bool SoundHelper::Throttle(double& last, double intervalMs) {
  const double now = clock ? clock() : EngineMilliseconds();
  // A clock that went back (a new engine) starts the count again rather than muting the sound.
  if (now >= last && now - last < intervalMs) return false;
  last = now;
  return true;
}

void SoundHelper::Play(const char* clip) {
  if (!clip || !*clip) return;
  if (AudioController* c = AudioController::Instance()) {
    c->PlaySound(clip);
    return;
  }
  eng::Engine* e = eng::Engine::Current();
  if (eng::Audio* audio = e ? e->Get<eng::Audio>() : nullptr) audio->PlaySound(clip);
}

void SoundHelper::Button() {
  // The press has already made the click, so the flag silences one following call and is used up
  // by it.
  if (pressSounded_) {
    pressSounded_ = false;
    return;
  }
  Play("button_click");
}

void SoundHelper::ButtonPress() {
  Play("button_click");
  pressSounded_ = true;
}

void SoundHelper::LightStar() { Play("get_star"); }
void SoundHelper::MonsterDie(const char* sound) { Play(sound); }

void SoundHelper::NormalMonsterDie() {
  // Each throttled sound has its own stamp, so a hit does not mute a death; MonsterDie is not
  // throttled.
  if (Throttle(normalDieLastTimestmp, kNormalDieIntervalMs)) Play("zombie_die");
}

void SoundHelper::MonsterHit() {
  if (Throttle(hitLastTimestmp, kHitIntervalMs)) Play("monster_hit");
}

void SoundHelper::Laser() {
  if (Throttle(laserLastTimestmp, kLaserIntervalMs)) Play("laser");
}

void SoundHelper::GameEnd(bool win) { Play(win ? "game_win" : "game_lose"); }

namespace {
// Plays the opening clip at once and the second after a delay in scaled game time, so a time scale
// of 0 holds it back. The lambda keeps only a pointer, which stays valid because both names are
// string literals.
void StartSounds(bool hasGhost) {
  SoundHelper::Play("game_start");
  const char* second = hasGhost ? "game_star_ghost" : "game_start_zombies";
  // The second clip waits on the controller: with no controller (or once it is gone) it is dropped.
  if (AudioController* c = AudioController::Instance())
    Timer::Schedule(SoundHelper::kGameStartSecondDelay, [second] { SoundHelper::Play(second); }, c);
}
}  // namespace

void SoundHelper::GameStart(const LevelData& levelData) {
  bool hasGhost = false;
  for (const BrickData& b : levelData.bricks)
    if (b.Type() == BrickType::Ghost) hasGhost = true;
  StartSounds(hasGhost);
}

void SoundHelper::GameStart() { StartSounds(false); }

void SoundHelper::ConfirmRevive() { Play("confirm_revive"); }
void SoundHelper::BombLineProp() { Play("bomb_line_prop"); }
void SoundHelper::DialogClose() { Play("dialog_close"); }

void SoundHelper::PlayHomeBGM() {
  if (AudioController* c = AudioController::Instance()) c->PlayBackgroundMusic(SoundConstants::HomeBGM, 1, false);
}

void SoundHelper::PlayGameBGM() {
  if (AudioController* c = AudioController::Instance()) c->PlayBackgroundMusic(SoundConstants::GameBGM, 1, false);
}

void SoundHelper::StopBGM() {
  if (AudioController* c = AudioController::Instance()) c->StopBackgroundMusic();
}
