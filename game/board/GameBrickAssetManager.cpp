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
eng::GameObject* MakeBrick(const std::string& name, bool triangle = false) {
  eng::GameObject* go = eng::GameObject::Create(name);
  go->SetActive(false);  // wakes when the pool hands it out
  go->SetLayer(kEnemyLayer);
  go->DontDestroyOnLoad();
  auto* render = go->AddComponent<BrickRender>();
  auto* anim = go->AddComponent<BrickAnim>();
  if (triangle) {
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->points = TriangleBrick::ColliderPoints();
  } else {
    go->AddComponent<BoxCollider2D>();
  }
  eng::GameObject* body = eng::GameObject::Create("Body", go->transform());
  eng::GameObject* life = eng::GameObject::Create("Life", go->transform());
  auto* text = life->AddComponent<TextRenderer>();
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
  std::function<eng::GameObject*()> make;
};

const std::vector<TemplateEntry>& Templates() {
  static const std::vector<TemplateEntry> list = {
      {"Normal", [] { return MakeBrick<NormalZombie>("Normal"); }},
      {"WoodBlock", [] { return MakeBrick<WoodBrick>("WoodBlock"); }},
      {"Nail", [] { return MakeBrick<NailBrick>("Nail"); }},
      {"Iron", [] { return MakeBrick<IronBrick>("Iron"); }},
      {"Triangle", [] { return MakeBrick<TriangleBrick>("Triangle", true); }},
      {"Big1", [] { return MakeBrick<BigBrick1>("Big1"); }},
      {"Placeholder", [] { return MakeBrick<PlaceholderBrick>("Placeholder"); }},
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
  auto& pool = BrickPool();
  for (auto& t : Templates()) pool.AddObjectPrefab(t.name, t.make);
}

eng::Color GameBrickAssetManager::GetBrickColor(BrickColor color) const {
  int i = static_cast<int>(color) - 1;
  if (i < 0 || i >= static_cast<int>(brickColors.size())) return eng::Color::White();
  return brickColors[i];
}
