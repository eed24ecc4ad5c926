#pragma once
#include <string>
#include <vector>

// Opens one game dialog with sample values over the running game, for looking at it:
// `brickball --dialog NAME --screenshot out.png --quit-after-frames 60`.
class GameDialogPreview {
 public:
  // The names Open knows: the dialogs of GameDialogTemplates plus "GameEndDialog2Win",
  // "ChallengeEndDialogWin" (a run with every level cleared) and "ChallengeEndDialogEndless".
  static std::vector<std::string> Names();
  // False for an unknown name.
  static bool Open(const std::string& name);
};
