#pragma once
#include <string>
#include <vector>

// Opens one game dialog with sample values over the running game, for looking at it:
// `brickball --dialog NAME --screenshot out.png --quit-after-frames 60`.
class GameDialogPreview {
 public:
  // Removes "--dialog NAME" from argv and returns NAME ("" when absent).
  static std::string TakeOption(int& argc, char** argv);
  // The names Open knows: the dialogs of GameDialogTemplates plus "GameEndDialog2Win",
  // "ChallengeEndDialogWin" (a run with every level cleared) and "ChallengeEndDialogEndless".
  static std::vector<std::string> Names();
  // False for an unknown name.
  static bool Open(const std::string& name);
};
