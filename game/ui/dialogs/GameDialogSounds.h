#pragma once

// Sounds of the game dialogs, through SoundHelper (the clip names are its own).
class GameDialogSounds {
 public:
  static constexpr const char* kButtonClip = "button_click";
  static constexpr const char* kConfirmReviveClip = "confirm_revive";
  static constexpr const char* kGameWinClip = "game_win";
  static constexpr const char* kGameLoseClip = "game_lose";

  static void Button();
  static void ConfirmRevive();
  static void GameEnd(bool win);
};
