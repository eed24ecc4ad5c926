#include "game/ui/dialog/Dialog.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ScreenHelper.h"
#include "game/framework/Timer.h"
#include "game/ui/dialog/DialogSound.h"

using namespace eng;

// A window that opens or closes changes what lies under the player's finger: a press that lands a
// moment later was aimed at what was there before and must not act on what is there now.
// A dialog that lets every press through (a hint) changes nothing under the finger.
static void NoteScreenChange(bool letsPressesThrough = false) {
  if (letsPressesThrough) return;
  if (Engine* e = Engine::Current())
    if (Input* in = e->Get<Input>()) in->ScreenChanged();
}

// ---- the stack --------------------------------------------------------------------------------

std::vector<Weak<Dialog>>& Dialog::Stack() {
  static std::vector<Weak<Dialog>> stack;
  return stack;
}

std::vector<Dialog::Callback>& Dialog::CloseListeners() {
  static std::vector<Callback> listeners;
  return listeners;
}

Dialog* Dialog::Live(const Weak<Dialog>& d) {
  Dialog* p = d.get();
  if (!p || p->destroyed() || !p->gameObject() || p->gameObject()->destroyed()) return nullptr;
  return p;
}

void Dialog::PopDead() {
  auto& s = Stack();
  while (!s.empty() && !Live(s.back())) s.pop_back();
}

bool Dialog::OnStack(const Dialog* d) {
  for (auto& w : Stack())
    if (w.raw() == d && Live(w)) return true;
  return false;
}

void Dialog::InvokeCloseCallBack() {
  PopDead();
  if (!Stack().empty()) return;
  // Taken first: a listener may open a dialog and append new listeners for its close.
  std::vector<Callback> listeners = std::move(CloseListeners());
  CloseListeners().clear();
  for (auto& cb : listeners)
    if (cb) cb();
}

bool Dialog::TryCloseDialog() {
  PopDead();
  auto& s = Stack();
  if (s.empty()) return false;
  Dialog* top = Live(s.back());
  if (!top->HandleBackEvent()) {
    // The handler may have changed the stack; take off exactly this dialog.
    auto it = std::find_if(s.rbegin(), s.rend(), [top](const Weak<Dialog>& w) { return w.raw() == top; });
    if (it != s.rend()) s.erase(std::next(it).base());
    top->Close();
  }
  return true;
}

void Dialog::AppendCloseCallBack(Callback callBack) {
  if (!callBack) return;
  // Entries left by dialogs destroyed without a close would keep the listener waiting for ever.
  PopDead();
  if (Stack().empty()) {
    callBack();
    return;
  }
  CloseListeners().push_back(std::move(callBack));
}

bool Dialog::CheckDialogShowing(const std::string& dialogName) { return GetShowingDialog(dialogName) != nullptr; }

Dialog* Dialog::GetShowingDialog(const std::string& dialogName) {
  auto& s = Stack();
  for (auto it = s.rbegin(); it != s.rend(); ++it)
    if (Dialog* d = Live(*it); d && d->gameObject()->name().find(dialogName) != std::string::npos) return d;
  return nullptr;
}

bool Dialog::HasDialogShowing() {
  for (auto& w : Stack())
    if (Live(w)) return true;
  return false;
}

void Dialog::CloseDialog(const std::string& dialogName) {
  std::vector<Weak<Dialog>> matches;
  for (auto& w : Stack())
    if (Dialog* d = Live(w); d && d->gameObject()->name().find(dialogName) != std::string::npos) matches.push_back(w);
  for (auto& w : matches)
    if (Dialog* d = Live(w); d && !d->closing_) d->Close();
}

void Dialog::ClearAllDialogs() { Stack().clear(); }

void Dialog::CloseAllDialogs(bool isAnim) {
  auto& s = Stack();
  // Dead entries are skipped rather than ending the loop, so no live dialog below one stays behind.
  // Bounded: a close that keeps opening new dialogs must not hang the game.
  for (int guard = 0; guard < 1000; ++guard) {
    PopDead();
    if (s.empty()) break;
    Dialog* top = Live(s.back());
    top->Close(isAnim);
    if (!s.empty() && s.back().raw() == top) s.pop_back();  // a close that kept it on the stack
  }
  s.clear();
}

std::vector<Dialog*> Dialog::ShowingDialogs() {
  std::vector<Dialog*> out;
  for (auto& w : Stack())
    if (Dialog* d = Live(w)) out.push_back(d);
  return out;
}

void Dialog::ResetAll() {
  Stack().clear();
  CloseListeners().clear();
}

// ---- one dialog -------------------------------------------------------------------------------

void Dialog::Awake() { AdaptCanvas(); }

void Dialog::Update() { AdaptCanvas(); }

void Dialog::AdaptCanvas() {
  if (GetComponent<Canvas>()) ScreenHelper::HighlyAdapted(this, kDesignWidth, kDesignHeight);
}

CanvasGroup* Dialog::GroupOn(GameObject* go) {
  if (!go) return nullptr;
  if (auto* g = go->GetComponent<CanvasGroup>()) return g;
  return go->AddComponent<CanvasGroup>(0.0f);
}

void Dialog::Show() { Show(nullptr, 0); }

void Dialog::Show(Callback onComplete) { Show(std::move(onComplete), 0); }

void Dialog::Show(Callback onComplete, float delay) {
  AdaptCanvas();
  if (auto* canvas = GetComponent<Canvas>()) canvas->sortingLayer = Canvas::kSortingLayer;
  Stack().push_back(Weak<Dialog>(this));
  NoteScreenChange(LetsPressesThrough());
  OpenSound();
  mainTween = Sequence::Create();
  mainTween.SetTarget(this).SetUpdate(true);
  if (background) background->gameObject()->SetActive(true);
  ShowAppearance();
  if (!onComplete) return;
  if (delay > 0)
    Timer::Schedule(delay, std::move(onComplete), this);
  else
    onComplete();
}

void Dialog::ShowAppearance() { ShowAppearance(Ease::OutQuart, 0); }

void Dialog::ShowAppearance(Ease, float) {
  CanvasGroup* group = GetComponent<CanvasGroup>();
  if (!group && frameImage) {
    group = frameImage->GetComponent<CanvasGroup>();
    if (group) group->alpha = 0;
  }
  const float wait = std::max(0.0f, SetShowDelay());
  Sequence seq = Sequence::Create();
  seq.SetTarget(this).SetUpdate(true);
  seq.AppendInterval(wait);
  if (frameImage) {
    RectTransform* frame = frameImage;
    frame->scale = 0;
    seq.Insert(wait, DOTo([frame] { return frame->scale; }, [frame](float v) { frame->scale = v; }, 1.0f, 0.5f)
                         .SetEase(Ease::OutBack)
                         .SetTarget(frame));
  }
  if (group) {
    CanvasGroup* g = group;
    seq.Insert(wait, DOFade([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.0f, 0.15f).SetTarget(g));
  }
  mainTween = seq;
}

void Dialog::FadeAppearance() {
  CanvasGroup* g = GroupOn(frameImage ? frameImage->gameObject() : gameObject());
  g->alpha = 0;
  Sequence seq = Sequence::Create();
  seq.SetTarget(this).SetUpdate(true);
  seq.Append(DOFade([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.0f, 0.5f)
                 .SetEase(Ease::OutQuart)
                 .SetTarget(g));
  mainTween = seq;
}

void Dialog::CloseSound() {
  if (isCloseSoundOn_) DialogSound::Close();
}

void Dialog::Close() { Close(nullptr, true); }

void Dialog::Close(bool isCloseAnim) { Close(nullptr, isCloseAnim); }

void Dialog::Close(Callback onComplete, bool isCloseAnim) {
  if (closing_) return;
  closing_ = true;
  const bool through = LetsPressesThrough();
  NoteScreenChange(through);

  // The dialogs above close with this one, top first, instead of staying on screen with nothing
  // left to close them. This one stays on the stack meanwhile, so close listeners wait for it too.
  auto& s = Stack();
  std::vector<Weak<Dialog>> above;
  auto self = std::find_if(s.begin(), s.end(), [this](const Weak<Dialog>& w) { return w.raw() == this; });
  if (self != s.end()) above.assign(std::next(self), s.end());
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    Dialog* d = Live(*it);
    if (!d || d->closing_) continue;
    if (isCloseAnim)
      d->Close();
    else
      d->Close(false);
    if (!d->closing_) d->Dialog::Close(nullptr, isCloseAnim);  // an override that did not close
  }
  // Off the stack go this dialog and the ones above it (dead entries too); dialogs opened by those
  // closes keep their place.
  auto closed = [this, &above](const Weak<Dialog>& w) {
    return w.raw() == this || std::any_of(above.begin(), above.end(), [&w](const Weak<Dialog>& a) { return a.raw() == w.raw(); });
  };
  std::erase_if(s, closed);

  Weak<Dialog> weak(this);
  Callback finish = [weak, through, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    InvokeCloseCallBack();
    NoteScreenChange(through);  // once more when a close animation ends: the window is gone only now
    if (Dialog* d = weak.get(); d && d->gameObject()) Destroy(d->gameObject());
  };
  if (isCloseAnim)
    PlayCloseAnim(std::move(finish));
  else
    finish();
  CloseSound();
}

void Dialog::PlayCloseAnim(Callback onComplete) { PlayCloseAnim(std::move(onComplete), Ease::OutQuart, 0); }

void Dialog::PlayCloseAnim(Callback onComplete, Ease, float) {
  if (onComplete) onComplete();
}

void Dialog::FadeClose(Callback onComplete) {
  CanvasGroup* g = GetComponent<CanvasGroup>();
  if (!g) g = gameObject()->AddComponent<CanvasGroup>(1.0f);
  DOFade([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, 0.3f)
      .SetEase(Ease::OutQuart)
      .SetUpdate(true)
      .SetTarget(this)
      .OnComplete(std::move(onComplete));
}
