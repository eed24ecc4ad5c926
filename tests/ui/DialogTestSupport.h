/*
 * Provides probe dialogs and a fixture that runs them in a bare engine with recorded sound. SetUp
 * registers small templates under fixed names, and Open shows one of them with a value in its
 * context. When a probe is shown, closed or keeps the back key, it adds a line to one global list
 * that tests compare as text. That list, the dialog stack, the time scale, the platform and the
 * templates outlive a single test, so SetUp and TearDown put them back.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Templates.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Reg.h"
#include "game/platform/NullPlatformAPI.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogSound.h"
#include "game/ui/dialog/DialogTemplates.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialog/SuperincumbentDialog.h"

// Dialogs for the framework tests: each writes what happens to it into one shared events.
namespace dialogtest {

// A line reads "show:Plain(Clone):1", that is the action, the object's name and the context value;
// back lines carry no value.
inline std::vector<std::string> events;

struct ProbeContext : DialogContext {
  int value = 0;
};
// Deliberately the wrong type: the probes take a ProbeContext, so showing one with this must fail.
struct OtherContext : DialogContext {};

class ProbeDialog : public ContextDialog<ProbeContext> {
 public:
  bool consumeBack = false;
  std::function<void()> whenClosed;  // runs once the close has started

  using Dialog::Close;
  using Dialog::Show;
  void Show() override {
    events.push_back("show:" + gameObject()->name() + ":" + std::to_string(dialogContext.value));
    Dialog::Show();
  }
  // Logs before the base call, because that call closes the dialogs above, which log themselves.
  // The order of lines thus shows which dialog was asked first.
  void Close(Callback onComplete, bool isCloseAnim) override {
    events.push_back("close:" + gameObject()->name() + ":" + std::to_string(dialogContext.value));
    Dialog::Close(std::move(onComplete), isCloseAnim);
    // The function is moved to a local before it runs, so it may set whenClosed again without
    // replacing itself in mid-call.
    if (auto f = std::move(whenClosed)) f();
  }
  // Returning true tells TryCloseDialog that the key is used up and the dialog stays; false lets
  // it close.
  bool HandleBackEvent() override {
    if (consumeBack) events.push_back("back:" + gameObject()->name());
    return consumeBack;
  }
};

// Keeps the back key to itself, like a revive offer.
class GuardDialog : public ProbeDialog {
 public:
  GuardDialog() { consumeBack = true; }
};

// Closes with the fade-out.
class FadingDialog : public ProbeDialog {
 public:
  using Dialog::PlayCloseAnim;
  void PlayCloseAnim(Callback onComplete) override { FadeClose(std::move(onComplete)); }
};

class BannerDialog : public SuperincumbentDialog<ProbeContext> {};

class CountingPlatform : public NullPlatformAPI {
 public:
  // The counter belongs to the fixture, so TearDown must replace this platform before the fixture
  // goes.
  explicit CountingPlatform(int* hides) : hides_(hides) {}
  void HideBanner() override { ++*hides_; }

 private:
  int* hides_;
};

// TearDown unregisters by this list, so a template added in SetUp needs its name here too.
inline const std::vector<std::string> kTestTemplates = {"Plain", "Guard", "Fading", "Banner", "NotADialog"};

// Engine with input, recorded sound and the dialog templates of the game and of the tests.
class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    Dialog::ResetAll();
    eng::Time::SetTimeScale(1);
    audio = engine.Emplace<eng::Audio>();
    auto rec = std::make_unique<eng::RecordingAudio>();
    // Kept before the move below hands the backend over to audio.
    recorded = rec.get();
    audio->SetBackend(std::move(rec));
    Reg::SetPlatformAPI(std::make_unique<CountingPlatform>(&hides));
    DialogTemplates::RegisterAll();
    Register<ProbeDialog>("Plain");
    Register<GuardDialog>("Guard");
    Register<FadingDialog>("Fading");
    eng::Templates::Register(DialogUtil::TemplateName("Banner"), [](eng::GameObject*) {
      auto* d = DialogBuilder::Create<BannerDialog>("Banner", {400, 200}, DialogBuilder::kBannerOrder);
      d->canvasGroup = d->gameObject()->AddComponent<eng::CanvasGroup>();
      return d->gameObject();
    });
    // Builds a shell with no dialog component on it, for the test of unfit templates.
    eng::Templates::Register(DialogUtil::TemplateName("NotADialog"), [](eng::GameObject*) {
      return DialogBuilder::BuildShell("NotADialog", {300, 200}).root;
    });
  }
  void TearDown() override {
    Dialog::ResetAll();
    for (auto& n : kTestTemplates) eng::Templates::Unregister(DialogUtil::TemplateName(n));
    Reg::SetPlatformAPI(std::make_unique<NullPlatformAPI>());
    eng::Time::SetTimeScale(1);
  }

  template <class D>
  static void Register(const std::string& name) {
    // The name is captured by value because the builder runs later, when a dialog is created.
    eng::Templates::Register(DialogUtil::TemplateName(name), [name](eng::GameObject*) {
      auto* d = DialogBuilder::Create<D>(name, {300, 200});
      auto* ok = DialogBuilder::AddButton(d->frameImage, "OK", DialogBuilder::Primary, {0, -40}, {200, 70});
      DialogBuilder::ClosesDialog(ok, d);
      return d->gameObject();
    });
  }

  // Gives null if no dialog opened or if it is not a ProbeDialog. It asks to hide the banner, so
  // each dialog opened this way adds to hides.
  ProbeDialog* Open(const std::string& name, int value = 0) {
    ProbeContext c;
    c.value = value;
    return dynamic_cast<ProbeDialog*>(DialogUtil::ShowDialogWithContext(name, c, true));
  }
  // Enough frames of real time for every opening and closing animation (the longest is 0.5 s).
  void Settle() { engine.RunFrames(45); }
  // A click: press in one frame, release in the next.
  void Click(eng::Vec2 screen) {
    input.PressAt(screen);
    engine.Frame(1 / 60.0f);
    input.ReleaseAt(screen);
    engine.Frame(1 / 60.0f);
  }

  eng::Engine engine;
  // Must stay declared after engine, which it is installed into.
  eng::Input& input = eng::Input::Install(engine);
  eng::Audio* audio = nullptr;
  eng::RecordingAudio* recorded = nullptr;
  int hides = 0;
};

}  // namespace dialogtest
