#pragma once

// Puts the game's dialogs between the flow and the player in the window: start banners, revive
// offers, pause, the level and mode ends.
class WindowFlowDialogs {
 public:
  static void Install();
  static void Uninstall();
};
