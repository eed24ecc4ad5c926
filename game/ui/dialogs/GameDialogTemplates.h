#pragma once
#include <string>
#include <vector>

// The templates "Dialogs/<name>" of the game dialogs (and of the framework's own). Registration
// keeps a template already there, so a test or a tool can put its own in first.
class GameDialogTemplates {
 public:
  static void EnsureRegistered();
  // The names of the game dialogs, in the order a look-over shows them.
  static const std::vector<std::string>& Names();
};
