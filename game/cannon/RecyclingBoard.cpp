/*
 * Returns balls that hit the bottom edge to the cannon, either at once or after a move to the
 * recycling point that ends in RecyclingBall. Injured gives nullopt on every path, so the caller
 * gets no injury result.
 */
#include "game/cannon/RecyclingBoard.h"

#include "game/cannon/BallBase.h"
#include "game/cannon/Character.h"

void RecyclingBoard::Awake() { instance_ = this; }

void RecyclingBoard::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

Character* RecyclingBoard::character() {
  // Compares with the live instance, so a replaced Character is not used through the cached
  // pointer.
  if (!m_character || m_character != Character::Instance()) m_character = Character::Instance();
  return m_character;
}

std::optional<InjureResult> RecyclingBoard::Injured(const DamageInfo& info, bool isRecycleToPoint) {
  if (!recycling || !info.HitObj) return std::nullopt;
  Character* c = character();
  if (c && c->RecyclingPoint && (moveToRecyclingPoint || isRecycleToPoint)) {
    // The callback captures this, so the board must still exist when it runs.
    info.HitObj->MoveToRecyclingPoint(*c->RecyclingPoint, [this](BallBase* b) { RecyclingBall(b); });
  } else {
    RecyclingBall(info.HitObj);
  }
  return std::nullopt;
}

void RecyclingBoard::RecyclingBall(BallBase* ball) {
  if (Character* c = character()) c->RecyclingBall(ball);
  else ball->Stop();
}
