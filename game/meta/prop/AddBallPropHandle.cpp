/*
 * Lends the cannon extra balls for the current turn. Handle checks the request and OnUse adds the
 * balls; when they have all come down, BallsDown takes the same number back, unless a new game has
 * reset the cannon first.
 */
#include "game/meta/prop/AddBallPropHandle.h"

#include "game/cannon/Character.h"
#include "game/flow/Reg.h"

AddBallPropHandle::~AddBallPropHandle() { Unlisten(); }

// The stock is only checked here, not reduced, and nothing changes unless the result is Finish.
EPropUseState AddBallPropHandle::Handle(int id) {
  if (!Character::Instance()) return EPropUseState::ContextError;
  if (Stock(id) <= 0) return EPropUseState::PropLack;
  auto count = Arg(id, 1, kMaxBalls);
  if (!count) return EPropUseState::ArgError;
  OnUse(*count);
  return EPropUseState::Finish;
}

void AddBallPropHandle::OnUse(int count) {
  Character* c = Character::Instance();
  if (!c) return;
  usings = true;
  // Uses in one turn add up: two of 5 balls make 10, removed in one go by BallsDown.
  addedBalls += count;
  c->AddBallToOffline(count, true);
  // Listening twice would be ignored by the bus; the count above carries every use.
  auto& bus = Reg::EventDispatcher();
  bus.AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &AddBallPropHandle::BallsDown));
  bus.AddEventListener(AppEventType::CHARACTER_INITED, EventListener(this, &AddBallPropHandle::CharacterInited));
}

void AddBallPropHandle::BallsDown(AppEvent&) {
  Unlisten();
  if (Character* c = Character::Instance()) c->RemoveBallByOffline(addedBalls);
  addedBalls = 0;
  usings = false;
}

void AddBallPropHandle::CharacterInited(AppEvent&) {
  // A new game sets the cannon's count afresh: nothing to take back.
  Unlisten();
  addedBalls = 0;
  usings = false;
}

void AddBallPropHandle::Unlisten() {
  auto& bus = Reg::EventDispatcher();
  bus.RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &AddBallPropHandle::BallsDown));
  bus.RemoveEventListener(AppEventType::CHARACTER_INITED, EventListener(this, &AddBallPropHandle::CharacterInited));
}
