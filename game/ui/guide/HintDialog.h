#pragma once
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/Sequence.h"
#include "game/flow/GameController.h"
#include "game/meta/guide/GuideController.h"
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/guide/GuideNote.h"
#include "game/ui/guide/GuideSpotlight.h"

namespace eng {
class Canvas;
}  // namespace eng

// What the one-time hint dialogs share: the dimmed screen with its lit hole, the note and the hand's
// loop. A hint takes no press: the first press anywhere closes it and finishes its hint (context field
// T), and goes on to what it lands on; the game stopping takes it away unfinished. It opens and
// closes at once and without a sound. Kinds lay themselves out each frame (Layout).
template <class Ctx>
class HintDialog : public ContextDialog<Ctx> {
 public:
  using Callback = typename ContextDialog<Ctx>::Callback;

  // Set by the template.
  eng::Canvas* canvas = nullptr;
  GuideNote msg;
  GuideSpotlight spotlight;
  eng::Sequence HandAnim;

  using Dialog::Close;
  using Dialog::ShowAppearance;
  void ShowAppearance() override {}
  // Every close finishes the hint except a dismissal (the game being left, the brick gone).
  void Close(Callback onComplete, bool) override {
    if (this->isClosing()) return;
    HandAnim.Kill();
    OnClosing();
    if (!dismissed_)
      if (GuideController* guides = GuideController::Instance()) guides->GuideComplement(this->dialogContext.T);
    Dialog::Close(std::move(onComplete), false);
  }
  void Dismiss() {
    dismissed_ = true;
    Close();
  }
  bool LetsPressesThrough() const override { return true; }

 protected:
  virtual void Layout() = 0;
  virtual void OnClosing() {}

  void Update() override {
    Dialog::Update();
    if (this->isClosing()) return;
    GameController* gc = GameController::Instance();
    if (gc && gc->GameState() == GameController::State::Stop) {
      Dismiss();
      return;
    }
    eng::Engine* e = eng::Engine::Current();
    eng::Input* in = e ? e->Get<eng::Input>() : nullptr;
    if (in && in->PointerDown()) {
      Close();
      return;
    }
    Layout();
  }

 private:
  bool dismissed_ = false;
};
