#pragma once
#include <functional>
#include <string>

struct LevelData;

// The only way game code asks for sounds: game moments mapped to clip names. Every call goes through
// AudioController (the player's switches, the clip table); with no controller in the scene the clip
// goes straight to the engine's Audio service, when there is one. The sounds that can fire many times
// a frame are throttled, each on its own clock: at most one hit per 50 ms, one zombie death and one
// laser per 200 ms.
class SoundHelper {
 public:
  static constexpr double kHitIntervalMs = 50;
  static constexpr double kNormalDieIntervalMs = 200;
  static constexpr double kLaserIntervalMs = 200;
  static constexpr float kGameStartSecondDelay = 0.3f;

  static void Button();
  static void LightStar();
  static void MonsterDie(const char* sound);
  static void NormalMonsterDie();
  static void MonsterHit();
  static void Laser();
  static void GameEnd(bool win);
  // "game_start", and 0.3 s of game time later "game_star_ghost" when the level holds a ghost,
  // else "game_start_zombies". Without a level: the second clip is the zombies'.
  static void GameStart(const LevelData& levelData);
  static void GameStart();
  static void ConfirmRevive();
  static void BombLineProp();
  static void DialogClose();
  // The two music loops, each kept playing when it already plays; muted while music is off.
  static void PlayHomeBGM();
  static void PlayGameBGM();
  // Holds the music (it goes on from there at the next Play...BGM of the same loop).
  static void StopBGM();
  // Any other clip, by its name.
  static void Play(const char* clip);

  // A button's press sound, played when the press begins. The click handler's own Button() call of
  // the same press then plays nothing, so a pressed button sounds once.
  static void ButtonPress();
  static void EndButtonPress() { pressSounded_ = false; }

  // Milliseconds on a steady clock of the last play of each throttled sound (never: below any time).
  static double laserLastTimestmp;
  static double hitLastTimestmp;
  static double normalDieLastTimestmp;
  // The throttles' clock in milliseconds; by default the engine's real time, which a headless run
  // steps exactly (no wall clock in the simulation). Tests set their own.
  static std::function<double()> clock;
  // Forgets the last plays and puts the engine's clock back.
  static void Reset();

 private:
  static bool Throttle(double& last, double intervalMs);
  static bool pressSounded_;
};
