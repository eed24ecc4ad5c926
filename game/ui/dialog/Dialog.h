#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace eng {
class Image;
class RectTransform;
class CanvasGroup;
}  // namespace eng

// Base of every pop-up window. A dialog is a root object with its own canvas, built from the template
// "Dialogs/<name>" (DialogUtil), shown with an opening animation and kept on one stack of open
// dialogs for the whole process; the back key and the close operations work on that stack.
//
// Every animation of the framework runs on real time, so dialogs open and close while the game stands
// at time scale 0. The overloads are virtual one by one: a subclass overriding one of them should
// bring the others back into view with `using Dialog::Show;` (or Close, ShowAppearance…).
class Dialog : public eng::Component {
 public:
  using Callback = std::function<void()>;

  // The dialog canvas keeps at least this design area (canvas units) on every screen shape.
  static constexpr float kDesignWidth = 540;
  static constexpr float kDesignHeight = 960;

  // Set by the template.
  eng::Image* background = nullptr;         // full-screen dimming, switched on by Show
  eng::RectTransform* frameImage = nullptr;  // the visible frame, the target of the opening animation
  eng::Sequence mainTween;                  // the current opening animation

  virtual void Show();
  virtual void Show(Callback onComplete);
  // onComplete runs after `delay` seconds of scaled time, at once for 0; it never waits for the
  // animation.
  virtual void Show(Callback onComplete, float delay);
  virtual void ShowAppearance();
  // Scale-in of the frame with a short fade; the base ignores the arguments.
  virtual void ShowAppearance(eng::Ease ease, float overshoot);
  virtual void FadeAppearance();
  // Pause before the scale-in.
  virtual float SetShowDelay() { return 0; }
  virtual void OpenSound() {}
  virtual void CloseSound();

  // Close() is Close(nullptr, true); Close(anim) is Close(nullptr, anim).
  virtual void Close();
  virtual void Close(bool isCloseAnim);
  // Takes this dialog and every dialog above it off the stack and closes those above as well, then
  // plays the close animation (when isCloseAnim) and ends with onComplete, the close listeners and
  // the destruction of the dialog. A dialog already closing ignores further closes.
  virtual void Close(Callback onComplete, bool isCloseAnim);
  // True: the dialog used the back key itself and must not be closed by it.
  virtual bool HandleBackEvent() { return false; }
  virtual void PlayCloseAnim(Callback onComplete);
  // The base has no close animation: onComplete runs at once.
  virtual void PlayCloseAnim(Callback onComplete, eng::Ease ease, float overshoot);
  virtual void FadeClose(Callback onComplete);

  virtual bool isOpenSoundOn() const { return true; }
  bool IsCloseSoundOn() const { return isCloseSoundOn_; }
  void SetIsCloseSoundOn(bool on) { isCloseSoundOn_ = on; }
  virtual float BgAlpha() const { return 0.4f; }
  virtual float AppearTime() const { return 0.25f; }

  bool isClosing() const { return closing_; }
  // A dialog that takes no press (every press reaches what lies under it, as a hint's does) leaves
  // presses alone when it opens or closes: they are not taken for presses aimed at another screen.
  virtual bool LetsPressesThrough() const { return false; }

  // The back key: closes the top dialog unless it handles the key itself. False when no dialog is
  // open (the caller then handles the key); true when the top dialog closed or used the key.
  static bool TryCloseDialog();
  // Runs callBack once when the stack next becomes empty after a close; at once when nothing is open.
  static void AppendCloseCallBack(Callback callBack);
  // Dialogs are found by a part of their object name ("<template name>(Clone)").
  static bool CheckDialogShowing(const std::string& dialogName);
  static Dialog* GetShowingDialog(const std::string& dialogName);  // the topmost match
  static bool HasDialogShowing();
  static void CloseDialog(const std::string& dialogName);
  // Forgets every open dialog without closing any (close listeners keep waiting).
  static void ClearAllDialogs();
  static void CloseAllDialogs(bool isAnim);
  // The live dialogs on the stack, bottom first.
  static std::vector<Dialog*> ShowingDialogs();
  // Forgets the stack and the close listeners; for a fresh start of the game and for tests.
  static void ResetAll();

 protected:
  // A subclass overriding these calls them too: they keep the canvas fitted to the screen.
  void Awake() override;
  void Update() override;
  // Fits the design area into the screen: the canvas grows in height on tall phones and in width
  // on wide screens, so a dialog laid out for 540 × 960 is never cut.
  void AdaptCanvas();
  // The group that fades go and its children, made when missing.
  static eng::CanvasGroup* GroupOn(eng::GameObject* go);

 private:
  static std::vector<eng::Weak<Dialog>>& Stack();
  static std::vector<Callback>& CloseListeners();
  static Dialog* Live(const eng::Weak<Dialog>& d);
  static void PopDead();
  static bool OnStack(const Dialog* d);
  static void InvokeCloseCallBack();

  bool isCloseSoundOn_ = true;
  bool closing_ = false;
};
