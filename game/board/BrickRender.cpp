#include "game/board/BrickRender.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"
#include "game/board/BoardDeps.h"

void BrickRender::Awake() { sortingGroupList = sortingGroups; }

void BrickRender::DoBornAnim() {
  if (auto* tm = eng::TweenManager::Find()) tm->Kill(this);
  SetAlpha(0);
  eng::DOValue(0, 1, kBornTime, [this](float a) { SetAlpha(a); }).SetTarget(this);
}

void BrickRender::SetAlpha(float a) {
  alpha = a;
  ApplyAlpha();
}

void BrickRender::SetSortLayer(int layer) {
  sortLayer = layer;
  if (static_cast<int>(sortingGroupList.size()) > kMaxGroups) std::fprintf(stderr, "sortingGroups: not enough orders\n");
  ApplyOrders();
}

void BrickRender::Insert(int index, eng::GameObject* obj) {
  index = std::clamp(index, 0, static_cast<int>(sortingGroupList.size()));
  sortingGroupList.insert(sortingGroupList.begin() + index, obj);
}

void BrickRender::Remove(eng::GameObject* obj) {
  auto it = std::find(sortingGroupList.begin(), sortingGroupList.end(), obj);
  if (it != sortingGroupList.end()) sortingGroupList.erase(it);
}

void BrickRender::Flash() { flashUntil = eng::Time::time() + kFlashTime; }

bool BrickRender::IsFlashing() const { return eng::Time::time() < flashUntil; }

void BrickRender::ApplyOrders() {
  for (auto* o : bodyObjects)
    for (auto* r : o->GetComponentsInChildren<eng::Drawable>(true)) r->sortingOrder = sortLayer;
  for (size_t i = 0; i < sortingGroupList.size(); ++i)
    for (auto* r : sortingGroupList[i]->GetComponentsInChildren<eng::Drawable>(true))
      r->sortingOrder = sortLayer + static_cast<int>(i) + 1;
}

void BrickRender::ApplyAlpha() {}

void BrickRender::LateUpdate() {}
