/*
 * Do freezes the brick and slips an ice object into its render groups; each Update uses up one
 * unit of lifeTime, and at zero Disable takes the ice off and ends the freeze. With a lifeTime of
 * 2, the second Update ends it.
 */
#include "game/board/FreezeAction.h"

#include "engine/core/GameObject.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickRender.h"
#include "game/board/IceEffect.h"

void FreezeAction::Do() {
  brickBase->state = EState::Freeze;
  eng::GameObject* ice = eng::GameObject::Create("IceEffect", brickBase->transform());
  ice->AddComponent<IceEffect>()->Paint();
  iceEffect = ice;
  if (BrickRender* r = brickBase->brickRender) {
    // Under the life number: just before the first group that holds text.
    auto& groups = r->sortingGroupList;
    for (size_t i = 0; i < groups.size(); ++i) {
      if (groups[i]->GetComponentInChildren<eng::TextRenderer>(true)) {
        r->Insert(static_cast<int>(i), ice);
        brickBase->AutoSetSortLayer();
        break;
      }
    }
  }
}

void FreezeAction::Update() {
  lifeTime -= 1;
  if (lifeTime <= 0) Disable();
}

void FreezeAction::Disable() {
  if (IsDisable) return;
  IsDisable = true;
  if (eng::GameObject* ice = iceEffect.get()) {
    if (BrickRender* r = brickBase->brickRender) r->Remove(ice);
    brickBase->AutoSetSortLayer();
    eng::Destroy(ice);
  }
  iceEffect.reset();
  // A brick that died while frozen keeps Die; only a state that is still Freeze goes back to Idle.
  if (brickBase->state == EState::Freeze) brickBase->state = EState::Idle;
}
