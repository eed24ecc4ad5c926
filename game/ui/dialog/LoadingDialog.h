#pragma once
#include "engine/core/Life.h"
#include "engine/core/Routine.h"
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialog/LoadingDialogContext.h"

namespace eng {
class Text;
}

// The cover shown while the game waits for something outside it (a purchase, a short pause before
// a step). It keeps the back key to itself. "LoadingDialog" is the one shown by StartLoading;
// "LoadingPanel" is the timed one of ShowDialog.
class LoadingDialog : public ContextDialog<LoadingDialogContext> {
 public:
  static constexpr const char* kName = "LoadingDialog";
  static constexpr const char* kPanelName = "LoadingPanel";

  eng::Text* loadingText = nullptr;  // set by the template; shown only for IsFromInts

  // Shows the loading dialog unless one is shown already; returns the one shown (null without a
  // template), so repeated calls give one dialog.
  static LoadingDialog* StartLoading(bool isFromInts);
  // Takes the loading dialog away, at once or with a normal close.
  static void EndLoading(bool atOnce);
  // Shows the loading panel for dismissTime seconds of game time, closes it, then runs
  // dismissCallback.
  static LoadingDialog* ShowDialog(float dismissTime, Callback dismissCallback);
  // The loading dialog StartLoading showed, while it is up.
  static LoadingDialog* Current();

  static eng::GameObject* BuildTemplate(eng::GameObject* parent);
  static eng::GameObject* BuildPanelTemplate(eng::GameObject* parent);

  bool HandleBackEvent() override { return true; }

 protected:
  void Start() override;

 private:
  static eng::Weak<LoadingDialog>& loadingPanel();
  eng::Routine DismissAfter(float seconds, Callback dismissCallback);
};
