/*
 * Tests an event bus by raising events and comparing a log of listener names with the expected
 * order. The fixture gives each test a fresh bus and log, and its helper builds listeners
 * identified by the fixture's address plus a tag hashed from a name, so a second listener built
 * from the same name can remove the first. Listeners log their name first and then run an optional
 * action, which may add, remove, raise again or throw while the bus is still walking its list. The
 * closing tests cover event values, dispatcher targets, destroyed components and global defaults.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/cannon/ECharacterState.h"
#include "game/flow/EventDispatcher.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/Reg.h"

namespace {

constexpr AppEventType kFall = AppEventType::CHARACTER_BALLS_FALL_DOWN;
// The second kind, used to show that what is done to kFall listeners leaves other kinds alone, or
// that remove-all reaches them too.
constexpr AppEventType kHit = AppEventType::CHARACTER_HIT_BALL;

// A listener object whose method is registered the way components do it.
struct Recorder {
  // Not owned: the log must outlive the bus registrations that point at this recorder.
  std::vector<std::string>* log;
  std::string name;
  void OnEvent(AppEvent&) { log->push_back(name); }
  void OnOther(AppEvent&) { log->push_back(name + "-other"); }
};

class EventDispatcherTest : public ::testing::Test {
 public:
  // A tagged listener that logs its name and then runs `extra`.
  EventListener L(const std::string& name, std::function<void(AppEvent&)> extra = {}) {
    // The name and the action are captured by value, because the listener outlives the arguments
    // of this call.
    return EventListener(this, Tag(name), [this, name, extra](AppEvent& e) {
      // Logged before the action runs, so a listener that throws, removes itself or raises again
      // still appears, and ahead of whatever its action causes.
      log.push_back(name);
      // The default action is an empty std::function, and calling one would throw
      // std::bad_function_call.
      if (extra) extra(e);
    });
  }
  // The same identity as L(name), for removal.
  EventListener Id(const std::string& name) { return EventListener(this, Tag(name), [](AppEvent&) {}); }
  // The mask keeps the low 31 bits of the hash, so the tag fits a non-negative int. Equal names
  // give equal tags within a run, which is what makes removal by name work; two names with the
  // same 31 bits would count as one listener.
  int Tag(const std::string& name) { return static_cast<int>(std::hash<std::string>{}(name) & 0x7fffffff); }
  void Raise(AppEventType t = kFall) { EventDispatcherExtension::DispatchEvent(bus, t); }

  EventDispatcher bus;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(EventDispatcherTest, PriorityOrderAndRegistrationOrderWithinOnePriority) {
  bus.AddEventListener(kFall, L("controller"), -100);
  bus.AddEventListener(kFall, L("brickA"));
  bus.AddEventListener(kFall, L("hud"), -1);
  bus.AddEventListener(kFall, L("brickB"));
  // An explicit 0 equals the default priority, so "score" queues behind the two bricks and ahead
  // of "hud" at -1.
  bus.AddEventListener(kFall, L("score"), 0);
  Raise();
  EXPECT_EQ(log, (Log{"brickA", "brickB", "score", "hud", "controller"}));
}

TEST_F(EventDispatcherTest, SameMethodOfSameObjectRegistersOnceAndIsRemovedByANewCallback) {
  Recorder a{&log, "a"}, b{&log, "b"};
  bus.AddEventListener(kFall, EventListener(&a, &Recorder::OnEvent), -5);
  bus.AddEventListener(kFall, EventListener(&a, &Recorder::OnEvent), 10);  // ignored, priority too
  bus.AddEventListener(kFall, EventListener(&b, &Recorder::OnEvent), 0);
  bus.AddEventListener(kFall, EventListener(&a, &Recorder::OnOther), 0);  // another method: distinct
  Raise();
  // "a" still has priority -5 and comes after both listeners at 0. Had the repeated add replaced
  // the priority with 10, it would be first.
  EXPECT_EQ(log, (Log{"b", "a-other", "a"}));
  log.clear();
  bus.RemoveEventListener(kFall, EventListener(&a, &Recorder::OnEvent));
  Raise();
  EXPECT_EQ(log, (Log{"b", "a-other"}));
}

struct BaseBrick {
  std::vector<std::string>* log;
  virtual ~BaseBrick() = default;
  virtual void OnTurnEnd(AppEvent&) { log->push_back("base"); }
  void Unregister(EventDispatcher& bus) { bus.RemoveEventListener(kFall, EventListener(this, &BaseBrick::OnTurnEnd)); }
};
// Listed first among the bases of SpecialBrick, so that the BaseBrick part does not start at the
// object's own address and the two kinds of `this` pointer differ.
struct OtherBase {
  int pad = 0;
  virtual ~OtherBase() = default;
};
struct SpecialBrick : OtherBase, BaseBrick {
  void OnTurnEnd(AppEvent&) override { log->push_back("special"); }
  // Here `this` is a SpecialBrick pointer, while Unregister passes a BaseBrick pointer. Both have
  // to yield the same listener identity, although the raw addresses need not be equal.
  void Register(EventDispatcher& bus) { bus.AddEventListener(kFall, EventListener(this, &BaseBrick::OnTurnEnd)); }
};

TEST_F(EventDispatcherTest, ABaseClassMethodRegisteredByTheDerivedClassIsRemovedByTheBase) {
  SpecialBrick brick;
  brick.log = &log;
  brick.Register(bus);
  brick.Register(bus);  // still one registration
  Raise();
  EXPECT_EQ(log, (Log{"special"}));  // virtual: the derived override runs
  brick.Unregister(bus);
  // One removal empties the kind, which also proves that the second Register added nothing.
  EXPECT_FALSE(bus.HasListener(kFall));
}

TEST_F(EventDispatcherTest, ListenerAddedDuringDispatchWaitsForTheNextOne) {
  // The new listeners go on both sides of the running one: priority 50 belongs before "first" and
  // -50 after "second". Neither may join the current pass, not even the one whose place is still
  // ahead. In the second pass the same adds are repeats and are ignored.
  bus.AddEventListener(kFall, L("first", [&](AppEvent&) {
                         bus.AddEventListener(kFall, L("late-high"), 50);
                         bus.AddEventListener(kFall, L("late-low"), -50);
                       }));
  bus.AddEventListener(kFall, L("second"));
  Raise();
  EXPECT_EQ(log, (Log{"first", "second"}));
  log.clear();
  Raise();
  EXPECT_EQ(log, (Log{"late-high", "first", "second", "late-low"}));
}

TEST_F(EventDispatcherTest, RemovalDuringDispatch) {
  struct Case {
    const char* what;
    // Run from inside the callback of "b", when "a" has been called and "c" and "d" are waiting.
    std::function<void(EventDispatcherTest&)> removeInB;
    Log expected;
  };
  const std::vector<Case> cases = {
      {"a later listener is not called", [](auto& t) { t.bus.RemoveEventListener(kFall, t.Id("c")); },
       {"a", "b", "d"}},
      {"removing itself does not skip the next", [](auto& t) { t.bus.RemoveEventListener(kFall, t.Id("b")); },
       {"a", "b", "c", "d"}},
      {"removing an earlier one does not skip the next",
       [](auto& t) { t.bus.RemoveEventListener(kFall, t.Id("a")); }, {"a", "b", "c", "d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one bus. Without this, the adds below would be ignored as duplicates and "b"
    // would keep the action of the previous case, whose reference to `c` is no longer valid.
    bus.RemoveAllEventListeners();
    log.clear();
    bus.AddEventListener(kFall, L("a"));
    bus.AddEventListener(kFall, L("b", [&](AppEvent&) { c.removeInB(*this); }));
    bus.AddEventListener(kFall, L("c"));
    bus.AddEventListener(kFall, L("d"));
    Raise();
    EXPECT_EQ(log, c.expected);
  }
}

// Once a listener was added mid-dispatch, the pass walks a private copy; removals must still keep
// its cursor right there.
TEST_F(EventDispatcherTest, RemovalFromPrivateCopyDoesNotSkipTheSuccessor) {
  bus.AddEventListener(kFall, L("a"));
  bus.AddEventListener(kFall, L("b", [&](AppEvent&) {
                         bus.AddEventListener(kFall, L("new"), -10);  // forces the private copy
                         bus.RemoveEventListener(kFall, Id("b"));     // one-shot: removes itself
                         bus.RemoveEventListener(kFall, Id("a"));     // and one already called
                         bus.RemoveEventListener(kFall, Id("d"));     // and one not yet reached
                       }));
  bus.AddEventListener(kFall, L("c"));
  bus.AddEventListener(kFall, L("d"));
  bus.AddEventListener(kFall, L("e"));
  Raise();
  // In a list walked by index, the next position after "b" is 2. Removing "a", "b" and "d" leaves
  // c, e, so an unadjusted index 2 would end the pass and lose both. "new" is absent because it
  // was added during this pass.
  EXPECT_EQ(log, (Log{"a", "b", "c", "e"}));
  log.clear();
  Raise();
  // "b" is gone, so nothing is added or removed this time, and "new" runs last because of its
  // priority -10.
  EXPECT_EQ(log, (Log{"c", "e", "new"}));
}

TEST_F(EventDispatcherTest, ManyListenersRemovedMidPassLeaveThePassInPlace) {
  // A pass that removes most of the list (called ones, itself, waiting ones) goes on with the next
  // listener still there, as a board clearing its bricks during a turn end does.
  auto name = [](int i) {
    std::string n = std::to_string(i);
    n.insert(n.begin(), 'n');
    return n;
  };
  bus.AddEventListener(kFall, L("controller"), -100);
  for (int i = 0; i < 1000; ++i) {
    std::function<void(AppEvent&)> extra;
    // Only listener 10 gets an action; the others keep an empty function and just log.
    if (i == 10)
      extra = [&, name](AppEvent&) {
        // Covers all three situations at once: 0 to 9 were already called, 10 is running, and 11
        // to 600 are still waiting.
        for (int k = 0; k <= 600; ++k) bus.RemoveEventListener(kFall, Id(name(k)));
      };
    bus.AddEventListener(kFall, L(name(i), extra));
  }
  Log expected;
  // The removal comes after n0 to n10 have logged, so these 11 names stay in the expected log of
  // the first pass.
  for (int i = 0; i <= 10; ++i) expected.push_back(name(i));
  for (int i = 601; i < 1000; ++i) expected.push_back(name(i));
  expected.push_back("controller");
  Raise();
  EXPECT_EQ(log, expected);
  // 1001 were registered and 601 removed, which leaves n601 to n999 (399) and the controller.
  EXPECT_EQ(bus.ListenerCount(kFall), 400u);
  log.clear();
  Raise();
  // Drops the 11 names that were called before or during the removal; the next pass sees just the
  // 400 survivors.
  expected.erase(expected.begin(), expected.begin() + 11);
  EXPECT_EQ(log, expected);
  // Removed listeners can come back, at the end of their priority.
  log.clear();
  bus.AddEventListener(kFall, L(name(3)));
  Raise();
  ASSERT_EQ(log.size(), 401u);
  // Indexes 0 to 398 hold n601 to n999, so the returned listener is at 399, behind its equals at
  // priority 0 but before the controller at 400.
  EXPECT_EQ(log[399], name(3));
  EXPECT_EQ(log.back(), "controller");
}

TEST_F(EventDispatcherTest, RemovingTheLastListenerDuringItsDispatchKeepsTheWalkedListAlive) {
  // The only listener removes itself and registers again: the kind is dropped and re-created while
  // the outer pass is still walking the old list.
  int calls = 0;
  // Captures itself by reference so that it can register itself again. Each listener holds a copy,
  // but the copies refer to this variable, which lives until the test ends.
  std::function<void(AppEvent&)> self = [&](AppEvent&) {
    ++calls;
    // Removes the entry whose callback is running. The captures are still used below, so the bus
    // must keep that callback alive until it returns.
    bus.RemoveEventListener(kFall, Id("only"));
    EXPECT_FALSE(bus.HasListener(kFall));
    if (calls == 1) bus.AddEventListener(kFall, L("only", self));
  };
  bus.AddEventListener(kFall, L("only", self));
  Raise();
  // The listener registered again during the pass waits for the next one; if the running pass
  // picked it up, the count would be 2.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(bus.HasListener(kFall));
  Raise();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(bus.HasListener(kFall));
  Raise();  // nothing registered: nothing happens
  EXPECT_EQ(calls, 2);
}

TEST_F(EventDispatcherTest, RemoveAllDuringDispatchCallsNobodyElse) {
  // Clears every kind, not just the one being dispatched, which is why "hit" stays silent when its
  // kind is raised afterwards.
  bus.AddEventListener(kFall, L("a", [&](AppEvent&) { bus.RemoveAllEventListeners(); }));
  bus.AddEventListener(kFall, L("b"));
  bus.AddEventListener(kHit, L("hit"));
  Raise();
  EXPECT_EQ(log, (Log{"a"}));
  EXPECT_FALSE(bus.HasListener(kFall));
  EXPECT_FALSE(bus.HasListener(kHit));
  Raise(kHit);
  EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(EventDispatcherTest, EmptyCallbackClearsTheKindEvenMidDispatch) {
  // An empty listener passed to removal matches no single entry but stands for all listeners of
  // that kind. "b" is therefore dropped from the running pass, while kHit keeps its listener.
  bus.AddEventListener(kFall, L("a", [&](AppEvent&) { bus.RemoveEventListener(kFall, EventListener()); }));
  bus.AddEventListener(kFall, L("b"));
  bus.AddEventListener(kHit, L("hit"));
  Raise();
  EXPECT_EQ(log, (Log{"a"}));
  EXPECT_FALSE(bus.HasListener(kFall));
  EXPECT_TRUE(bus.HasListener(kHit));
}

TEST_F(EventDispatcherTest, NestedDispatchOfTheSameKindRunsAFullPassThenTheOuterContinues) {
  int depth = 0;
  bus.AddEventListener(kFall, L("a"));
  bus.AddEventListener(kFall, L("b", [&](AppEvent&) {
                         // The post-increment lets only the first call raise again; the nested
                         // call of "b" sees depth 1 and stops the recursion.
                         if (depth++ == 0) Raise();
                       }));
  bus.AddEventListener(kFall, L("c"));
  Raise();
  // The outer pass logs a, b; the nested one runs a, b, c in full; then the outer one resumes with
  // its own c.
  EXPECT_EQ(log, (Log{"a", "b", "a", "b", "c", "c"}));
  // The nested cursor is gone and the reusable one is idle again: a later pass is ordinary.
  log.clear();
  // Starting at 1 keeps "b" from nesting, so this pass checks only that no state is left from the
  // earlier one.
  depth = 1;
  Raise();
  EXPECT_EQ(log, (Log{"a", "b", "c"}));
}

TEST_F(EventDispatcherTest, NestedDispatchSeesListenerAddedByOuterPass) {
  bool nested = false;
  bus.AddEventListener(kFall, L("a", [&](AppEvent&) {
                         if (nested) return;
                         // Set before the raise, because the nested pass calls "a" again and would
                         // otherwise recurse without end.
                         nested = true;
                         bus.AddEventListener(kFall, L("added"), -1);
                         Raise();  // runs over the current list, which holds the newcomer
                       }));
  bus.AddEventListener(kFall, L("b"));
  Raise();
  // Outer a, then nested a, b, added, then outer b. The outer pass does not call "added", since it
  // joined after that pass began.
  EXPECT_EQ(log, (Log{"a", "a", "b", "added", "b"}));
}

TEST_F(EventDispatcherTest, ThrowingCallbackEndsTheDispatchButLeavesTheBusUsable) {
  bool fail = true;
  bus.AddEventListener(kFall, L("a"));
  bus.AddEventListener(kFall, L("thrower", [&](AppEvent&) {
                         if (fail) throw std::runtime_error("boom");
                       }));
  bus.AddEventListener(kFall, L("c"));
  EXPECT_THROW(Raise(), std::runtime_error);
  EXPECT_EQ(log, (Log{"a", "thrower"}));
  // The exception left through the dispatch, so the count must have been lowered during unwinding.
  EXPECT_EQ(bus.ActiveDispatches(kFall), 0u);
  fail = false;
  log.clear();
  // A cursor left active would turn this into a "nested" pass and a later add into a needless
  // copy; the listener added here must therefore be seen by the next dispatch at once.
  bus.AddEventListener(kFall, L("d"), -1);
  Raise();
  EXPECT_EQ(log, (Log{"a", "thrower", "c", "d"}));
  // And a nested throw inside an outer pass also cleans up its own cursor.
  log.clear();
  fail = true;
  bus.AddEventListener(kHit, L("outer", [&](AppEvent&) { Raise(); }));
  bool nesting = false;
  bus.AddEventListener(kFall, L("nester", [&](AppEvent&) {
                         if (nesting) return;
                         nesting = true;
                         EXPECT_THROW(Raise(), std::runtime_error);  // the nested pass throws
                         // The count is kept per kind: the kHit pass that raised this one is also
                         // open, yet it is not included.
                         EXPECT_EQ(bus.ActiveDispatches(kFall), 1u);  // only this outer pass runs
                         // Lets the outer pass get beyond "thrower" once the nested failure has
                         // been caught.
                         fail = false;
                       }), 10);
  Raise(kHit);
  EXPECT_EQ(bus.ActiveDispatches(kFall), 0u);
  // The second "nester", "a" and "thrower" belong to the nested pass, which ends at the throw. The
  // outer pass then goes on with a, thrower, c, d.
  EXPECT_EQ(log, (Log{"outer", "nester", "nester", "a", "thrower", "a", "thrower", "c", "d"}));
}

TEST_F(EventDispatcherTest, StopPropagationSkipsOnlyLowerPrioritiesOfThatDispatch) {
  bus.AddEventListener(kFall, L("high", [](AppEvent& e) { e.StopPropagation(); }), 5);
  bus.AddEventListener(kFall, L("low"));
  bus.AddEventListener(kHit, L("other"));
  Raise();
  Raise(kHit);
  // "low" is skipped, but the stop lives in the event object, so the next raise, with an event of
  // its own, reaches "other".
  EXPECT_EQ(log, (Log{"high", "other"}));
}

TEST_F(EventDispatcherTest, ValuesTravelAsTheRaiserSentThem) {
  std::optional<ECharacterState> state;
  // Starts with a value, so that ending up empty proves the listener ran and found no value.
  std::optional<std::string> missing = "unset";
  MultiValue2<int, std::string> pair;
  bus.AddEventListener(kFall, EventListener(this, 1, [&](AppEvent& e) { state = e.GetValue<ECharacterState>(); }));
  bus.AddEventListener(AppEventType::RESTART_GAME,
                       EventListener(this, 2, [&](AppEvent& e) { missing = e.FindValue<std::string>(); }));
  bus.AddEventListener(AppEventType::PAYMENT_SUCCEED,
                       EventListener(this, 3, [&](AppEvent& e) { pair = e.GetValue<MultiValue2<int, std::string>>(); }));
  EventDispatcherExtension::DispatchEvent(bus, kFall, ECharacterState::WaitTurn);
  EventDispatcherExtension::DispatchEvent(bus, AppEventType::RESTART_GAME);
  // Two arguments travel as one pair, and the string literal must arrive as std::string for the
  // listener's typed read to succeed.
  EventDispatcherExtension::DispatchEvent(bus, AppEventType::PAYMENT_SUCCEED, 7, "bought");
  EXPECT_EQ(state, ECharacterState::WaitTurn);
  EXPECT_EQ(missing, std::nullopt);
  EXPECT_EQ(pair.v1, 7);
  EXPECT_EQ(pair.v2, "bought");
}

TEST(AppEventTest, ValueReadsAndTuples) {
  AppEvent none(AppEventType::GO_GAME);
  EXPECT_THROW(none.GetValue<int>(), AppEventValueError);
  AppEvent num = AppEvent::Create(AppEventType::MoveStepChanged, 3);
  EXPECT_EQ(num.GetValue<int>(), 3);
  EXPECT_THROW(num.GetValue<bool>(), AppEventValueError);
  // The lenient read returns empty only when there is no value at all; a value of another type is
  // an error here as well.
  EXPECT_THROW(num.FindValue<bool>(), AppEventValueError);
  num.StopPropagation();
  // A clone keeps the kind but starts without the value and with the stop flag cleared.
  AppEvent copy = num.Clone();
  EXPECT_EQ(copy.Type, AppEventType::MoveStepChanged);
  EXPECT_FALSE(copy.HasValue());
  EXPECT_FALSE(copy.IsCancelNow);

  auto t = MultiValue::Create(1, "two", 3.0, false, 'e');
  EXPECT_EQ(std::any_cast<std::string>(t[1]), "two");
  EXPECT_EQ(std::any_cast<char>(t[4]), 'e');
  // Five values give indexes 0 to 4; both one past the end and a negative index are rejected.
  EXPECT_THROW(t[5], std::out_of_range);
  EXPECT_THROW(t[-1], std::out_of_range);
  auto one = MultiValue::Create(9);
  EXPECT_EQ(one.v, 9);
  EXPECT_THROW(one[1], std::out_of_range);
}

TEST_F(EventDispatcherTest, TargetIsSetOnlyByADispatcherWithAnOwner) {
  EventDispatcher owned(&bus);
  // Starts non-null, so reading null later proves that the listener ran and that a dispatcher
  // without an owner sets no target.
  IEventDispatcher* seen = &bus;
  auto grab = [&](AppEvent& e) { seen = e.Target; };
  bus.AddEventListener(kHit, EventListener(this, 1, grab));
  owned.AddEventListener(kHit, EventListener(this, 1, grab));
  Raise(kHit);
  EXPECT_EQ(seen, nullptr);
  AppEvent e(kHit);
  owned.DispatchEvent(e);
  // The target is the dispatcher that raised the event, not the owner passed to its constructor.
  EXPECT_EQ(seen, &owned);
}

// A component destroyed without removing its listener is never called, and a new component at the
// same address can still register the same method.
struct BusProbe : eng::Component {
  // Points to a counter outside the component, so it can still be read after the component is
  // destroyed.
  int* calls = nullptr;
  void OnFall(AppEvent&) { ++*calls; }
};

TEST(EventDispatcherLifeTest, DestroyedComponentIsNotCalled) {
  eng::Engine engine;
  EventDispatcher bus;
  int calls = 0;
  auto* go = eng::GameObject::Create("probe");
  auto* probe = go->AddComponent<BusProbe>();
  probe->calls = &calls;
  bus.AddEventListener(kFall, EventListener(probe, &BusProbe::OnFall));
  bus.DispatchEvent(AppEvent(kFall));
  EXPECT_EQ(calls, 1);
  eng::Destroy(go);
  // One frame passes between the destroy request and the next dispatch; the listener is
  // deliberately not removed from the bus.
  engine.Frame(0.02f);
  bus.DispatchEvent(AppEvent(kFall));
  EXPECT_EQ(calls, 1);
  // The next registration sweeps the dead entry out, so a stale twin cannot block a newcomer.
  int other = 0;
  bus.AddEventListener(kFall, EventListener(&other, 0, [&](AppEvent&) { ++other; }));
  // Without the sweep the count would be 2: the dead probe's entry and the new one.
  EXPECT_EQ(bus.ListenerCount(kFall), 1u);
  bus.DispatchEvent(AppEvent(kFall));
  EXPECT_EQ(other, 1);
}

TEST(RegTest, OneBusAndDefaults) {
  // Comparing addresses shows that both calls return a reference to the same bus.
  EXPECT_EQ(&Reg::EventDispatcher(), &Reg::EventDispatcher());
  EXPECT_FALSE(Reg::IsNOAdFree);
  EXPECT_FALSE(Reg::IsTestMode);
  EXPECT_EQ(Reg::GetJavaClassName("AdBridge"), "com.varrow.brickball.AdBridge");
  EXPECT_EQ(Reg::PlatformAPI().Name(), "null");
  EXPECT_STREQ(AppEventTypeName(AppEventType::MoveStepChanged), "MoveStepChanged");
  // Pins the number itself, so a change to the enum that shifts this value fails here.
  EXPECT_EQ(static_cast<int>(AppEventType::SwitchInteractionPanel), 27);
}

}  // namespace
