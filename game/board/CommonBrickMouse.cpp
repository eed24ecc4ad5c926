#include "game/board/CommonBrickMouse.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

// Made a trigger at once as well as at start: a brick fresh from the pool may be tapped or crossed by
// a ball before its first frame.
void CommonBrickMouse::Awake() {
  if (auto* c = GetComponent<eng::Collider2D>()) c->SetTrigger(true);
}

void CommonBrickMouse::Start() {
  if (auto* c = GetComponent<eng::Collider2D>()) c->SetTrigger(true);
}
