/*
 * Checks the stack of open dialogs kept by Dialog: its order, lookup by part of a name, the back
 * key, closes that take other dialogs along, close listeners, and dialogs destroyed without a
 * close. The tests open probe dialogs, close or destroy them, and compare the shared events, the
 * names on the stack and weak references. A closing dialog leaves the stack at once, but its
 * object lives on until a later frame, so a frame or Settle comes before a check that it has gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/ui/DialogTestSupport.h"

using namespace eng;
using namespace dialogtest;

namespace {
using Strings = std::vector<std::string>;

class DialogStackTest : public DialogFixture {
 protected:
  // Bottom dialog first, so the last name is the top one. The names end in "(Clone)" because each
  // dialog is an instance made from its template.
  Strings Names() const {
    Strings out;
    for (Dialog* d : Dialog::ShowingDialogs()) out.push_back(d->gameObject()->name());
    return out;
  }
  // Tells a destroyed dialog from one that is merely off the stack, which Names cannot do.
  bool Gone(const Weak<Dialog>& d) const { return !d.get(); }
};
}  // namespace

TEST_F(DialogStackTest, ShownDialogsStackInOrderAndAreFoundByPartOfTheirName) {
  EXPECT_FALSE(Dialog::HasDialogShowing());
  ProbeDialog* a = Open("Plain", 1);
  ProbeDialog* b = Open("Guard", 2);
  ProbeDialog* c = Open("Plain", 3);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(Names(), (Strings{"Plain(Clone)", "Guard(Clone)", "Plain(Clone)"}));
  EXPECT_EQ(events, (Strings{"show:Plain(Clone):1", "show:Guard(Clone):2", "show:Plain(Clone):3"}));
  EXPECT_TRUE(Dialog::HasDialogShowing());
  EXPECT_EQ(Dialog::GetShowingDialog("Plain"), c);  // the topmost match
  EXPECT_EQ(Dialog::GetShowingDialog("Gua"), b);
  EXPECT_TRUE(Dialog::CheckDialogShowing("Plai"));
  EXPECT_FALSE(Dialog::CheckDialogShowing("Pause"));
  EXPECT_EQ(Dialog::GetShowingDialog("Pause"), nullptr);
  // Each shows the dimmed backdrop, which the template leaves off.
  EXPECT_TRUE(c->background->gameObject()->activeSelf());
}

TEST_F(DialogStackTest, BackKeyClosesOnlyTheTopDialogAndLeavesOneThatKeepsIt) {
  EXPECT_FALSE(Dialog::TryCloseDialog());  // nothing open: the caller handles the key

  Weak<Dialog> guard = Open("Guard");
  Weak<Dialog> top = Open("Plain");
  // Plain returns false from HandleBackEvent, so the key closes it; the guard below is not asked.
  EXPECT_TRUE(Dialog::TryCloseDialog());
  engine.Frame(1 / 60.0f);
  EXPECT_TRUE(Gone(top));
  EXPECT_FALSE(Gone(guard));
  EXPECT_EQ(Names(), (Strings{"Guard(Clone)"}));

  // Drops the show and close lines, so that the comparison below sees the second key press alone.
  events.clear();
  EXPECT_TRUE(Dialog::TryCloseDialog());  // used by the guard: true, and nothing closes
  engine.Frame(1 / 60.0f);
  EXPECT_EQ(events, (Strings{"back:Guard(Clone)"}));
  EXPECT_FALSE(Gone(guard));
  EXPECT_EQ(Names(), (Strings{"Guard(Clone)"}));
}

TEST_F(DialogStackTest, BackKeyOfTheInputReachesTheTopDialog) {
  // Plays the part of the game's own handler: it counts the presses that TryCloseDialog turns
  // down.
  struct BackKey : Component {
    int unhandled = 0;
    void Update() override {
      if (Engine::Current()->Get<Input>()->BackPressed() && !Dialog::TryCloseDialog()) ++unhandled;
    }
  };
  auto* key = GameObject::Create("Back")->AddComponent<BackKey>();
  Weak<Dialog> d = Open("Plain");
  input.PressKey(Input::kKeyAcBack);
  engine.Frame(1 / 60.0f);
  // A press that lasted into this second frame would find no dialog left and raise unhandled to 1.
  engine.Frame(1 / 60.0f);
  EXPECT_TRUE(Gone(d));
  EXPECT_EQ(key->unhandled, 0);
  // Escape counts as a back press too, and with the stack empty it falls through to the handler.
  input.PressKey(Input::kKeyEscape);
  engine.Frame(1 / 60.0f);
  EXPECT_EQ(key->unhandled, 1);
}

TEST_F(DialogStackTest, ClosingALowerDialogClosesTheOnesAboveItTopFirst) {
  Weak<Dialog> below = Open("Guard");
  Weak<Dialog> a = Open("Plain", 1);
  Weak<Dialog> b = Open("Fading", 2);
  Weak<Dialog> c = Open("Plain", 3);
  Settle();
  events.clear();
  // The probe logs its close before it calls Dialog::Close, and that call closes the dialogs
  // above. So value 1 is logged first, then 3 and 2.
  a->Close();
  // a asks first; then the ones above it go, from the top down.
  EXPECT_EQ(events, (Strings{"close:Plain(Clone):1", "close:Plain(Clone):3", "close:Fading(Clone):2"}));
  // The stack is already down to the guard, although the fading dialog is still on screen.
  EXPECT_EQ(Names(), (Strings{"Guard(Clone)"}));
  Settle();  // the fading one takes its 0.3 s
  EXPECT_TRUE(Gone(a) && Gone(b) && Gone(c));
  EXPECT_FALSE(Gone(below));
}

TEST_F(DialogStackTest, CloseCallbacksAndListeners) {
  // With nothing open a listener runs at once.
  int ran = 0;
  Dialog::AppendCloseCallBack([&] { ++ran; });
  EXPECT_EQ(ran, 1);

  Weak<Dialog> a = Open("Plain");
  Weak<Dialog> b = Open("Plain");
  int waited = 0, doneA = 0, doneB = 0;
  Dialog::AppendCloseCallBack([&] { ++waited; });
  // The flag asks for an animated close, but Plain keeps the default PlayCloseAnim, so its
  // callback has run by the time Close returns.
  b->Close([&] { ++doneB; }, true);
  EXPECT_EQ(doneB, 1);
  EXPECT_EQ(waited, 0);  // a is still open
  a->Close([&] { ++doneA; }, false);
  EXPECT_EQ(doneA, 1);
  EXPECT_EQ(waited, 1);
  // No frame has run since the first close, so the object behind the weak reference still exists
  // and the call is valid.
  a->Close([&] { ++doneA; }, false);  // already closing: ignored
  engine.Frame(1 / 60.0f);
  EXPECT_EQ(doneA, 1);
  EXPECT_EQ(waited, 1);
  EXPECT_TRUE(Gone(a) && Gone(b));

  // Emptied without a close, the stack never calls its listeners.
  Open("Plain");
  Dialog::AppendCloseCallBack([&] { ++waited; });
  Dialog::ClearAllDialogs();
  EXPECT_FALSE(Dialog::HasDialogShowing());
  EXPECT_EQ(waited, 1);
}

TEST_F(DialogStackTest, ListenersWaitForTheLastOfAnAnimatedCloseAndRunOnce) {
  Weak<Dialog> a = Open("Fading");
  Weak<Dialog> b = Open("Plain");
  int waited = 0;
  Dialog::AppendCloseCallBack([&] { ++waited; });
  a->Close();  // takes b with it; a fades out
  EXPECT_EQ(waited, 0);
  Settle();
  EXPECT_EQ(waited, 1);
  EXPECT_TRUE(Gone(a) && Gone(b));
}

TEST_F(DialogStackTest, ShowCompletionRunsAtOnceOrAfterScaledDelay) {
  int now = 0, later = 0;
  // CreateDialog makes the dialog without showing it, which leaves the choice of Show overload to
  // the test.
  Dialog* e = DialogUtil::CreateDialog("Plain");
  Dialog* f = DialogUtil::CreateDialog("Plain");
  e->Show([&] { ++now; });
  EXPECT_EQ(now, 1);                      // before the animation ends
  EXPECT_LT(e->frameImage->scale, 1.0f);
  f->Show([&] { ++later; }, 1.5f);
  engine.RunFrames(84);  // 1.4 s
  EXPECT_EQ(later, 0);
  // With the 84 frames before, 96 frames make 1.6 s. Checking at 1.4 s and 1.6 s leaves 0.1 s on
  // either side of the 1.5 s delay for rounding.
  engine.RunFrames(12);
  EXPECT_EQ(later, 1);
}

TEST_F(DialogStackTest, UnknownOrUnfitTemplatesGiveNoDialog) {
  // The baseline for the leak checks: a refused dialog must leave no object behind.
  size_t objects = engine.scene().objectCount();
  EXPECT_EQ(DialogUtil::ShowDialog(""), nullptr);
  EXPECT_EQ(DialogUtil::ShowDialog("NoSuchDialog"), nullptr);
  // The last argument asks to hide the banner, yet hides must stay 0: a dialog that does not open
  // must not cost the banner.
  EXPECT_EQ(DialogUtil::ShowDialogWithContext("NoSuchDialog", ProbeContext{}, true), nullptr);
  EXPECT_EQ(hides, 0);
  EXPECT_EQ(engine.scene().objectCount(), objects);

  // A template without a dialog, and a dialog of another context, are removed unshown.
  EXPECT_EQ(DialogUtil::ShowDialog("NotADialog"), nullptr);
  // Plain takes a ProbeContext, so this context does not fit it.
  EXPECT_EQ(DialogUtil::ShowDialogWithContext("Plain", OtherContext{}, true), nullptr);
  // The refused objects are removed with the frame, so the count is compared only after it.
  engine.Frame(1 / 60.0f);
  EXPECT_EQ(engine.scene().objectCount(), objects);
  EXPECT_FALSE(Dialog::HasDialogShowing());
  EXPECT_EQ(hides, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(DialogStackTest, OpeningWithAContextHidesTheBannerWhenAsked) {
  DialogUtil::ShowDialogWithContext("Plain", ProbeContext{}, true);
  EXPECT_EQ(hides, 1);
  DialogUtil::ShowDialogWithContext("Plain", ProbeContext{}, false);
  DialogUtil::ShowDialog("Plain");
  EXPECT_EQ(hides, 1);
}

TEST_F(DialogStackTest, DestroyedDialogsLeaveNoLiveEntries) {
  Weak<Dialog> bottom = Open("Plain", 1);
  Weak<Dialog> middle = Open("Guard", 2);
  Weak<Dialog> top = Open("Plain", 3);
  // Destroy goes past Close: no close line, no callback, and nothing takes the entry off the stack
  // at that moment.
  Destroy(top->gameObject());     // say, a scene change took it
  Destroy(middle->gameObject());
  engine.Frame(1 / 60.0f);
  EXPECT_EQ(Names(), (Strings{"Plain(Clone)"}));
  EXPECT_EQ(Dialog::GetShowingDialog("Guard"), nullptr);
  // Closing everything goes past the dead entries to the live dialog under them.
  Dialog::CloseAllDialogs(false);
  engine.Frame(1 / 60.0f);
  EXPECT_TRUE(Gone(bottom));
  EXPECT_FALSE(Dialog::HasDialogShowing());
  EXPECT_FALSE(Dialog::TryCloseDialog());
  int ran = 0;
  // A dead entry still counted as open would keep this listener waiting for ever.
  Dialog::AppendCloseCallBack([&] { ++ran; });
  EXPECT_EQ(ran, 1);
}

TEST_F(DialogStackTest, CloseDialogByNameAndCloseAll) {
  Weak<Dialog> p1 = Open("Plain");
  Weak<Dialog> g = Open("Guard");
  Weak<Dialog> p2 = Open("Plain");
  Dialog::CloseDialog("Guard");  // takes the one above it too
  engine.Frame(1 / 60.0f);
  EXPECT_TRUE(Gone(g) && Gone(p2));
  EXPECT_EQ(Names(), (Strings{"Plain(Clone)"}));

  Open("Guard");
  Open("Fading");
  Dialog::CloseAllDialogs(true);
  // The stack reads as empty at once, while the fading dialog still needs Settle to finish.
  EXPECT_FALSE(Dialog::HasDialogShowing());
  Settle();
  EXPECT_TRUE(Gone(p1));
  EXPECT_TRUE(Dialog::ShowingDialogs().empty());
}

TEST_F(DialogStackTest, ClosingPlaysTheCloseSoundUnlessSwitchedOff) {
  Dialog* a = Open("Plain");
  Dialog* b = Open("Plain");
  b->SetIsCloseSoundOn(false);
  // b is on top, so it closes alone, and the empty sound list is checked before a adds its clip.
  b->Close();
  EXPECT_TRUE(recorded->sounds().empty());
  a->Close();
  EXPECT_EQ(recorded->sounds(), (Strings{DialogSound::kCloseClip}));
}

TEST_F(DialogStackTest, ACallbackMayOpenTheNextDialog) {
  Weak<Dialog> a = Open("Plain", 1);
  Weak<Dialog> next;
  // The callback runs while a is still being closed. The new dialog must neither be taken off the
  // stack nor be destroyed along with a.
  a->Close([&] { next = Open("Plain", 2); }, false);
  engine.Frame(1 / 60.0f);
  EXPECT_TRUE(Gone(a));
  ASSERT_FALSE(Gone(next));
  EXPECT_EQ(Dialog::ShowingDialogs(), (std::vector<Dialog*>{next.get()}));
}

TEST_F(DialogStackTest, ADialogOpenedWhileTheOnesAboveCloseKeepsItsPlace) {
  Weak<Dialog> a = Open("Plain", 1);
  ProbeDialog* b = Open("Plain", 2);
  Weak<Dialog> c;
  // b closes as part of a's close, and this runs in the middle of it, so c joins the stack while a
  // is still leaving. The close may take only the dialogs that stood above a when it began; one
  // that went on until a was on top would take c too.
  b->whenClosed = [&] { c = Open("Guard", 3); };
  a->Close(false);
  engine.Frame(1 / 60.0f);
  EXPECT_TRUE(Gone(a));
  ASSERT_FALSE(Gone(c));
  EXPECT_EQ(Dialog::ShowingDialogs(), (std::vector<Dialog*>{c.get()}));
}
