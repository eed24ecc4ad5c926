/*
 * Checks the brick on its own object at each update and removes just this component, also when
 * there is no brick.
 */
#include "game/board/bricks/exploders/HitStick.h"

#include "engine/core/GameObject.h"
#include "game/board/BrickBase.h"

void HitStick::Update() {
  BrickBase* brick = GetComponent<BrickBase>();
  if (!brick || brick->State() == EState::Die || brick->life <= 0) eng::Destroy(this);
}
