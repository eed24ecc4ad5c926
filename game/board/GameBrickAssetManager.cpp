#include "game/board/GameBrickAssetManager.h"

#include <functional>

#include "engine/core/Engine.h"
#include "game/board/BigBrick1.h"
#include "game/board/BrickAnim.h"
#include "game/board/BrickRender.h"
#include "game/board/IronBrick.h"
#include "game/board/NailBrick.h"
#include "game/board/NormalZombie.h"
#include "game/board/PlaceholderBrick.h"
#include "game/board/TriangleBrick.h"
#include "game/board/WoodBrick.h"

namespace {

constexpr int kEnemyLayer = 9;

// A brick object: the kind's component over a render, an animation state, a collider, a body child
// and the life number child (drawn last, so on top).
template <class T>
eng::GameObject* MakeBrick(const std::string& name, eng::GameObject* parent, bool triangle = false) {
  eng::GameObject* go = eng::GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->SetActive(false);  // wakes when the pool hands it out
  go->SetLayer(kEnemyLayer);
  auto* render = go->AddComponent<BrickRender>();
  auto* anim = go->AddComponent<BrickAnim>();
  if (triangle) {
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

struct TemplateEntry {
  const char* name;
  eng::Templates::Factory make;
};

const std::vector<TemplateEntry>& Templates() {
  static const std::vector<TemplateEntry> list = {
      {"Normal", [](eng::GameObject* p) { return MakeBrick<NormalZombie>("Normal", p); }},
      {"WoodBlock", [](eng::GameObject* p) { return MakeBrick<WoodBrick>("WoodBlock", p); }},
      {"Nail", [](eng::GameObject* p) { return MakeBrick<NailBrick>("Nail", p); }},
      {"Iron", [](eng::GameObject* p) { return MakeBrick<IronBrick>("Iron", p); }},
      {"Triangle", [](eng::GameObject* p) { return MakeBrick<TriangleBrick>("Triangle", p, true); }},
      {"Big1", [](eng::GameObject* p) { return MakeBrick<BigBrick1>("Big1", p); }},
      {"Placeholder", [](eng::GameObject* p) { return MakeBrick<PlaceholderBrick>("Placeholder", p); }},
  };
  return list;
}

}  // namespace

GameBrickAssetManager& GameBrickAssetManager::Instance() {
  static GameBrickAssetManager m;
  return m;
}

GameBrickAssetManager::GameBrickAssetManager() {
  for (auto& t : Templates()) gameBricks.push_back(t.name);
  brickColors = {Palette::Red, Palette::Green, Palette::Blue, Palette::Yellow, Palette::Purple};
}

void GameBrickAssetManager::OnInit() {
  for (auto& t : Templates()) BrickPool::AddObjectPrefab(t.name, t.make);
}

eng::Color GameBrickAssetManager::GetBrickColor(BrickColor color) const {
  int i = static_cast<int>(color) - 1;
  if (i < 0 || i >= static_cast<int>(brickColors.size())) return eng::Color::White();
  return brickColors[i];
}
