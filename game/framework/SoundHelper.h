#pragma once

// The only way game code asks for sounds. There are no sound files yet, so every call is silent.
class SoundHelper {
 public:
  static void GameStart() {}
  static void StopBGM() {}
  static void PlayGameBGM() {}
  static void MonsterHit() {}
  static void Laser() {}
  static void NormalMonsterDie() {}
  static void MonsterDie(const char*) {}
  // Any other clip, by its name.
  static void Play(const char* clip) {}
  // The home screen's music.
  static void PlayHomeBGM() {}
};
