#include "game/board/bricks/exploders/Lightning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"

void Lightning::InitInfo(const BrickData& info) {
  _injureResult = InjureResult{false};
  BrickBase::InitInfo(info);
  lightningTimer = 0;
  randomBrickList.clear();
  ShowSprite(0);
}

void Lightning::ShowInjuredEffect(const DamageInfo& info) {
  BrickBase::ShowInjuredEffect(info);
  ShowSprite(1);
  lightningTimer = lightningDuration;
  eng::Engine::RequestNextFrame();
  BombOther();
}

void Lightning::Update() {
  if (lightningTimer <= 0) return;
  eng::Engine::RequestNextFrame();
  lightningTimer -= eng::Time::deltaTime();
  if (lightningTimer <= 0) ShowSprite(0);
}

void Lightning::ShowSprite(int index) {
  for (int i = 0; i < 2; ++i)
    if (lightningSprites[i]) lightningSprites[i]->SetActive(i == index);
}

int Lightning::StrikeCount(int count) {
  if (count < 4) return count;
  return GameRandom::Range(3, std::min(count, 5));
}

void Lightning::BombOther() {
  randomBrickList.clear();
  if (!zone) return;
  std::vector<BrickBase*> pool;
  for (BrickBase* b : zone->AllBricks())
    if (!dynamic_cast<Lightning*>(b) && b->CanBeAttack()) pool.push_back(b);
  int n = StrikeCount(static_cast<int>(pool.size()));
  if (n < static_cast<int>(pool.size())) {
    // n distinct picks: the first n places of a partial shuffle.
    for (int i = 0; i < n; ++i) std::swap(pool[i], pool[GameRandom::Range(i, static_cast<int>(pool.size()))]);
    pool.resize(n);
  }
  randomBrickList = pool;
  for (BrickBase* b : pool) GameEffectManager::Instance().ShowLightningEffect(transform(), b->transform());
  for (BrickBase* b : pool)
    if (b->State() != EState::Die && !b->inPool) b->Injured({1, nullptr});
}

void Lightning::BuildLook() {
  BrickBase::BuildLook();
  // A zigzag bolt over the number: dark at rest, white in a glow while lit.
  const eng::Vec2 joints[] = {{0.12f, 0.42f}, {-0.07f, 0.17f}, {0.08f, 0.17f}, {-0.1f, -0.08f}};
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* bolt = eng::GameObject::Create(i == 0 ? "Bolt" : "BoltLit", Body()->transform());
    lightningSprites[i] = bolt;
    if (i == 1) BrickPainter::Circle(*brickRender, bolt, {0.01f, 0.17f}, 0.5f, Palette::BoltGlow);
    for (int k = 0; k + 1 < 4; ++k) {
      eng::Vec2 a = joints[k], b = joints[k + 1], d = b - a;
      eng::GameObject* g = eng::GameObject::Create("Segment", bolt->transform());
      g->transform()->SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
      g->transform()->SetLocalRotation(std::atan2(d.y, d.x) * 57.2957795f);
      BrickPainter::Quad(*brickRender, g, {0, 0}, {d.Length() + 0.08f, 0.09f}, i == 0 ? Palette::BoltIdle : Palette::BoltLit);
    }
  }
  if (lifeText) {
    BrickPainter::StyleNumber(*lifeText, BrickPainter::kNumberHeight * 0.76f);
    lifeText->transform()->SetLocalPosition(eng::Vec3{0, -0.24f, 0});
  }
}
