#pragma once

// The framework's own sounds, kept in one place so they follow the game's sound settings.
class DialogSound {
 public:
  static constexpr const char* kCloseClip = "dialog_close";
  static void Close();
};
