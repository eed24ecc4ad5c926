#pragma once

class GameController;
class Character;

// Facade through which bricks hurt the cannon, end the game, revive it, and block or unblock input.
class GameDirector {
 public:
  static GameDirector& Instance();

  GameController* gameController = nullptr;
  Character* character = nullptr;

  void Setup(GameController* controller, Character* cannon);
  bool CanAttackCharacter() const;
  void AttackCharacter(int life);
  void OnGameOver();
  void CharacterApplyStatus();
  void Revive();
  static void FreezeOperation();
  static void UnFreezeOperation();
};
