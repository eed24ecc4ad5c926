#include "game/board/bricks/exploders/Lightning.h"

#include <algorithm>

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
  // A zigzag bolt: dim gold at rest, bright with a glow while lit.
  for (int i = 0; i < 2; ++i) {
    eng::Color c = i == 0 ? Palette::BoltIdle : Palette::BoltLit;
    eng::GameObject* bolt = eng::GameObject::Create(i == 0 ? "Bolt" : "BoltLit", Body()->transform());
    lightningSprites[i] = bolt;
    if (i == 1) BrickPainter::Circle(*brickRender, bolt, {0, 0.02f}, 0.62f, Palette::BoltGlow);
    struct Seg {
      eng::Vec2 at;
      float angle;
    } segs[] = {{{0.06f, 0.2f}, -62}, {{0, 0.02f}, 0}, {{-0.05f, -0.17f}, -62}};
    for (const Seg& s : segs) {
      eng::GameObject* g = eng::GameObject::Create("Segment", bolt->transform());
      g->transform()->SetLocalPosition({s.at.x, s.at.y, 0});
      g->transform()->SetLocalRotation(s.angle);
      BrickPainter::Quad(*brickRender, g, {0, 0}, s.angle == 0 ? eng::Vec2{0.26f, 0.08f} : eng::Vec2{0.26f, 0.09f}, c);
    }
  }
  if (lifeText) BrickPainter::StyleNumber(*lifeText, BrickPainter::kNumberHeight * 0.8f);
}
