#include "game/board/bricks/zombies/MinersZombie.h"

#include <algorithm>
#include <limits>

#include "game/board/BrickAnim.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/level/BurrowActionInfo.h"
#include "game/board/level/NormalZombieTileInfo.h"

namespace {

int InitState(const BrickData& info) {
  if (const auto* tile = dynamic_cast<const NormalZombieTileInfo*>(info.interfaceEntity.get()))
    if (const auto* burrow = dynamic_cast<const BurrowActionInfo*>(tile->zombieActionBaseInfo.get())) return burrow->initState;
  return 0;
}

const eng::Color kMoundColours[4] = {Palette::MinerHole, Palette::MinerDirt, Palette::MinerDirt, Palette::MinerDirt};

}  // namespace

void MinersZombie::BuildSkinLayer() {
  // The helmet with its lamp, on the body so it sinks with it.
  BrickPainter::Quad(*brickRender, Body(), {0, 0.33f}, {0.62f, 0.05f}, Palette::MinerHelmet);
  auto* dome = Body()->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, eng::Vec2{0.5f, 0.16f},
                                                          Palette::MinerHelmet, 0.08f);
  dome->offset = {0, 0.4f};
  brickRender->SetTint(dome, Palette::MinerHelmet);
  BrickPainter::Circle(*brickRender, Body(), {0, 0.4f}, 0.1f, Palette::MinerLamp);
}

void MinersZombie::BuildLook() {
  ZombieBrick::BuildLook();
  // The mound it dives into: a dark hole and three heaps of dirt in front, over the body.
  mound_ = eng::GameObject::Create("Mound", transform());
  const eng::Vec2 at[4] = {{0, -0.3f}, {-0.26f, -0.34f}, {0.26f, -0.34f}, {0, -0.4f}};
  const eng::Vec2 size[4] = {{0.8f, 0.16f}, {0.42f, 0.24f}, {0.42f, 0.24f}, {0.5f, 0.2f}};
  for (int i = 0; i < 4; ++i) {
    auto* s = mound_->AddComponent<eng::SpriteRenderer>(i == 0 ? eng::SpriteShape::RoundedRect : eng::SpriteShape::Circle,
                                                        size[i], kMoundColours[i], 0.08f);
    if (i > 0) s->size = {size[i].x, size[i].x};
    s->offset = at[i];
    brickRender->SetTint(s, kMoundColours[i]);
    moundShapes_[i] = s;
  }
  // Over the body and face, under the life number.
  auto& groups = brickRender->sortingGroupList;
  auto life = std::find_if(groups.begin(), groups.end(), [this](eng::GameObject* g) { return lifeText && g == lifeText->gameObject(); });
  brickRender->Insert(static_cast<int>(life - groups.begin()), mound_);
}

void MinersZombie::InitInfo(const BrickData& info) {
  KillOwnTweens();
  ZombieBrick::InitInfo(info);
  isSubmerge = false;
  if (brickRender) brickRender->numberAlpha = 1;
  if (anim) {
    anim->SetEnabled(true);
    anim->OnEnterIdle(-1);
  }
  SetSink(0);
  moveStep = InitState(info);
  Check(false);
}

void MinersZombie::AfterMoveDown() {
  ZombieBrick::AfterMoveDown();
  // Only the parity counts: from the largest count it goes on at 0, the next even one.
  moveStep = moveStep == std::numeric_limits<int>::max() ? 0 : moveStep + 1;
  Check(true);
}

void MinersZombie::Check(bool animate) {
  if (moveStep % 2 != 0)
    Dive(animate);
  else
    Surface(animate);
}

void MinersZombie::Dive(bool animate) {
  if (isSubmerge) return;
  isSubmerge = true;
  if (eng::Collider2D* c = ResolveCollider()) c->SetEnabled(false);
  if (anim) {
    anim->SetState("c5");
    anim->SetEnabled(false);
  }
  KillOwnTweens();
  if (!animate) {
    SetSink(1);
    if (brickRender) brickRender->numberAlpha = 0;
    return;
  }
  // The mound opens, the miner sinks into it, its number fades out over a second.
  eng::DOValue(sink_, 1, kDiveTime, [this](float k) { SetSink(k); }).SetEase(eng::Ease::InQuad).SetTarget(Body());
  eng::DOValue(brickRender ? brickRender->numberAlpha : 1, 0, 1.0f, [this](float a) {
    if (brickRender) brickRender->numberAlpha = a;
  }).SetEase(eng::Ease::Linear).SetTarget(lifeText);
}

void MinersZombie::Surface(bool animate) {
  if (!isSubmerge) return;
  isSubmerge = false;
  if (eng::Collider2D* c = ResolveCollider()) c->SetEnabled(true);
  if (anim) anim->SetState("c4");
  KillOwnTweens();
  if (!animate) {
    SetSink(0);
    if (brickRender) brickRender->numberAlpha = 1;
    if (anim) {
      anim->SetEnabled(true);
      anim->OnEnterIdle(-1);
    }
    return;
  }
  // It climbs out at the end of the frame; the number comes back in 0.4 s, and it idles once out.
  Timer::ScheduleEndOfFrame([this] {
    eng::DOValue(sink_, 0, kSurfaceTime, [this](float k) { SetSink(k); }).SetEase(eng::Ease::OutBack).SetTarget(Body());
  }, this);
  eng::DOValue(0, 1, kSurfaceTime, [this](float a) {
    if (brickRender) brickRender->numberAlpha = a;
  }).SetEase(eng::Ease::Linear).SetTarget(lifeText);
  Timer::Schedule(kSurfaceTime + 0.01f, [this] {
    if (isSubmerge || !anim) return;
    anim->SetEnabled(true);
    anim->OnEnterIdle(-1);
  }, this);
}

void MinersZombie::SetSink(float k) {
  sink_ = k;
  // Sinks into the mound: under, it is squeezed to kPeek of its height with only its helmet and the
  // top of its eyes above the dirt.
  const float sy = 1 - (1 - kPeek) * k, sx = 1 - 0.3f * k;
  const float top = kBodyTop + (kUnderTop - kBodyTop) * k;
  eng::Transform* body = Body()->transform();
  body->SetLocalScale(eng::Vec3{sx, sy, 1});
  body->SetLocalPosition(eng::Vec3{0, top - kBodyTop * sy, 0});
  // The mound is fully there within the first third of the way down.
  ShowMound(std::min(1.0f, k * 3));
}

void MinersZombie::ShowMound(float alpha) {
  if (!brickRender) return;
  for (int i = 0; i < 4; ++i)
    if (moundShapes_[i]) brickRender->SetTint(moundShapes_[i], kMoundColours[i].WithAlpha(alpha));
}

void MinersZombie::KillOwnTweens() {
  if (eng::TweenManager* tm = eng::TweenManager::Find()) {
    tm->Kill(Body());
    if (lifeText) tm->Kill(lifeText);
  }
}

bool MinersZombie::CanBeAttack() { return !isSubmerge && ZombieBrick::CanBeAttack(); }

std::optional<InjureResult> MinersZombie::Injured(const DamageInfo& info) {
  if (isSubmerge) return _injureResult;
  return ZombieBrick::Injured(info);
}

void MinersZombie::AppendStateAction(std::unique_ptr<BrickStateAction> action) {
  if (isSubmerge) return;  // nothing lays ice on or sends to sleep what is under the ground
  ZombieBrick::AppendStateAction(std::move(action));
}

std::shared_ptr<BrickBase::Memento> MinersZombie::CreateMemento() {
  auto m = NewMemento<MinerMemento>();
  m->moveStep = moveStep;
  return m;
}

void MinersZombie::ReturnMemento(const Memento& memento) {
  ZombieBrick::ReturnMemento(memento);
  if (const auto* m = dynamic_cast<const MinerMemento*>(&memento)) moveStep = m->moveStep;
  Check(false);
}
