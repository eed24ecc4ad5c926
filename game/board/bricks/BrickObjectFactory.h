#pragma once
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/TextRenderer.h"
#include "game/board/BrickAnim.h"
#include "game/board/BrickRender.h"
#include "game/board/bricks/shaped/TriangleBrick.h"
#include "game/board/bricks/zombies/ZombieBrick.h"

namespace BrickObjectFactory {

inline constexpr int kEnemyLayer = 9;

// A brick object: the kind's component over a render, an animation state, a collider, a body child
// and the life number child (drawn last, so on top). A kind with a static AddColliders(root) gives
// its own colliders (and touch parts) instead of the square or the triangle.
template <class T>
inline eng::GameObject* MakeBrick(const std::string& name, eng::GameObject* parent, bool triangle = false) {
  eng::GameObject* go = eng::GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->SetActive(false);  // wakes when the pool hands it out
  go->SetLayer(kEnemyLayer);
  auto* render = go->AddComponent<BrickRender>();
  auto* anim = go->AddComponent<BrickAnim>();
  if constexpr (requires(eng::GameObject* root) { T::AddColliders(root); }) {
    T::AddColliders(go);
  } else if (triangle) {
    go->AddComponent<eng::PolygonCollider2D>()->SetPoints(TriangleBrick::ColliderPoints());
  } else {
    go->AddComponent<eng::BoxCollider2D>();
  }
  eng::GameObject* body = eng::GameObject::Create("Body", go->transform());
  eng::GameObject* life = eng::GameObject::Create("Life", go->transform());
  auto* text = life->AddComponent<eng::TextRenderer>();
  render->bodyObjects = {body};
  render->sortingGroups = {life};
  T* brick = go->AddComponent<T>();
  brick->lifeText = text;
  if constexpr (std::is_base_of_v<TriangleBrick, T>) brick->spriteChild = body->transform();
  if constexpr (std::is_base_of_v<ZombieBrick, T>) {
    eng::GameObject* face = eng::GameObject::Create("Face", body->transform());
    anim->face = face->transform();
  }
  return go;
}

}  // namespace BrickObjectFactory
