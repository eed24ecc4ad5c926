#pragma once

// Registers the templates of the framework's own dialogs ("Dialogs/TipsDialog",
// "Dialogs/LoadingDialog", "Dialogs/LoadingPanel"); the game calls it once at start-up.
class DialogTemplates {
 public:
  static void RegisterAll();
};
