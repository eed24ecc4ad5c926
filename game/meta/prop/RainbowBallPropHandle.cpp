/*
 * Turns the coming volley into a rainbow one by setting the rainbow index in GameBallSession, then
 * has the cannon refresh its ball. Whether the prop is in effect is read back from the session's
 * current colour, so the handler keeps no flag of its own.
 */
#include "game/meta/prop/RainbowBallPropHandle.h"

#include "game/cannon/Character.h"
#include "game/cannon/GameBallSession.h"
#include "game/cannon/Ids.h"
#include "game/framework/GameEffectManager.h"

EPropUseState RainbowBallPropHandle::Handle(int id) {
  if (!Character::Instance() || GameBallSession::brickColorList.empty()) return EPropUseState::ContextError;
  if (Stock(id) <= 0) return EPropUseState::PropLack;
  // The argument only has to be a whole number that fits an int; its value is not used.
  if (!Arg(id, INT32_MIN, INT32_MAX)) return EPropUseState::ArgError;
  // A second rainbow on the same volley would change nothing and still cost a prop.
  if (Using(id)) return EPropUseState::RepeatUse;
  UseRainBow();
  return EPropUseState::Finish;
}

bool RainbowBallPropHandle::Using(int id) const {
  return id == Ids::Prop_Rainbow && GameBallSession::CurrentColor() == BrickColor::Rainbow;
}

void RainbowBallPropHandle::UseRainBow() {
  GameBallSession::SetRainbowTimeIndex(0);
  if (Character* c = Character::Instance()) {
    c->RefreshBall();
    GameEffectManager::Instance().ShowEffect("AddBallEffect", c->transform()->position(), 1);
  }
}
