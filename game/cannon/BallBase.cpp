#include "game/cannon/BallBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/cannon/BrickProbe.h"
#include "game/cannon/CannonEvents.h"
#include "game/cannon/Character.h"
#include "game/cannon/LayerMaskTool.h"
#include "game/cannon/RecyclingBoard.h"
#include "game/framework/CollectionHelper.h"
#include "game/framework/GameRandom.h"

using eng::Vec2;

namespace {
constexpr float kNoLimit = 2147483648.0f;  // 2^31 units: no practical limit
float UpRotationFor(Vec2 dir) { return std::atan2(-dir.x, dir.y) * eng::kRad2Deg; }
}  // namespace

// ---- casts ----

std::vector<eng::RaycastHit2D> BallBase::TryHitTarget(Vec2 origin, float r, Vec2 dir, int mask, const std::string& name,
                                                     const std::vector<eng::GameObject*>& ignore) {
  std::vector<eng::RaycastHit2D> hits;
  TryHitTarget(origin, r, dir, mask, name, ignore, hits);
  return hits;
}

void BallBase::TryHitTarget(Vec2 origin, float r, Vec2 dir, int mask, const std::string& name,
                            const std::vector<eng::GameObject*>& ignore, std::vector<eng::RaycastHit2D>& hits) {
  Vec2 n = dir.Normalized();
  Vec2 o = origin + n * (r / 2);
  hits.clear();
  if (n.SqrLength() == 0) return;
  // Only the nearest contact and those within reach of it matter (the targets touched together lie
  // within one radius of the nearest point, so within three radii along the cast): farther hits are
  // never tested. Their absence changes neither the nearest hit nor the order of the near ones.
  auto accept = [&ignore](const eng::Collider2D& c) {
    return !c.isTrigger() && std::find(ignore.begin(), ignore.end(), c.gameObject()) == ignore.end();
  };
  const float spread = 4 * r;
  eng::Physics2D::CircleCastNear(o, r, n, kNoLimit, mask, spread, accept, hits);
  if (hits.empty()) {
    // Off in the shipped game; helps when a ball leaves through a gap.
    if (logMisses)
      std::fprintf(stderr, "\u7403%s\u672a\u6253\u5230\u4efb\u4f55\u7269\u4f53: pos: (%.5f, %.5f) dir: (%.5f, %.5f)\n", name.c_str(),
                   o.x, o.y, dir.x, dir.y);
    return;
  }
  CollectionHelper::mOrderBy(hits, [&](const eng::RaycastHit2D& h) {
    return (h.point + h.normal.Normalized() * r - o).SqrLength();
  });
}

Vec2 BallBase::GetTargetByHit(Vec2 position, const eng::RaycastHit2D& hit, float r) {
  Vec2 c = hit.point + hit.normal.Normalized() * r;
  Vec2 a = position - c, b = hit.point - c;
  if (a.SqrLength() > 0 && b.SqrLength() > 0 && Vec2::Dot(a, b) < 0) return c;  // angle above 90 degrees
  return hit.point;
}

IInjured* BallBase::InjuredOf(eng::GameObject* obj) {
  if (!obj) return nullptr;
  if (auto* i = obj->GetComponent<IInjured>()) return i;
  if (auto* p = obj->transform()->parent()) return p->gameObject()->GetComponent<IInjured>();
  return nullptr;
}

// ---- properties ----

float BallBase::CurrentMoveSpeed() {
  if (currentMoveSpeed < 0) currentMoveSpeed = m_moveSpeed;
  return currentMoveSpeed;
}

float BallBase::CalMoveSpeed() {
  if (cal_moveSpeed < 0) cal_moveSpeed = CurrentMoveSpeed();
  return cal_moveSpeed;
}

float BallBase::ColliderRadius() {
  if (colliderRadius <= 0) colliderRadius = spriteSize * colliderRadiusScale * 0.5f;
  return colliderRadius;
}

// With rotateToTargetDir the up axis is currentDir (as of the frame's end).
Vec2 BallBase::GetMoveDirection() const { return currentDir; }

eng::GameObject* BallBase::BottomBoardObject() const {
  return RecyclingBoard::Instance() ? RecyclingBoard::Instance()->gameObject() : nullptr;
}

// ---- life cycle ----

void BallBase::OnEnable() {
  // Adding an existing listener is a no-op; adding every time also restores it after the bus was
  // cleared while balls were enabled.
  // A ball dropping out of play holds its jump while the game is paused, as a flying ball holds.
  CannonEvents::Listen(AppEventType::PAUSE_GAME, &enabledBalls_, [](const AppEvent&) {
    for (BallBase* b : enabledBalls_) {
      b->pause = true;
      if (b->dropTween_.valid()) b->dropTween_.Pause();
    }
  });
  CannonEvents::Listen(AppEventType::RESUME_GAME, &enabledBalls_, [](const AppEvent&) {
    for (BallBase* b : enabledBalls_) {
      b->pause = false;
      if (b->dropTween_.valid()) b->dropTween_.Play();
    }
  });
  if (enabledSlot_ >= 0) return;
  enabledSlot_ = static_cast<int>(enabledBalls_.size());
  enabledBalls_.push_back(this);
}

void BallBase::OnDisable() {
  if (enabledSlot_ < 0) return;
  BallBase* last = enabledBalls_.back();
  enabledBalls_[enabledSlot_] = last;
  last->enabledSlot_ = enabledSlot_;
  enabledBalls_.pop_back();
  enabledSlot_ = -1;
  if (!enabledBalls_.empty()) return;
  CannonEvents::Unlisten(AppEventType::PAUSE_GAME, &enabledBalls_);
  CannonEvents::Unlisten(AppEventType::RESUME_GAME, &enabledBalls_);
}

void BallBase::Stop() {
  EndDrop();
  target.reset();
  targetObj = BottomBoardObject();
  currentDir = {};
  nextDir = {};
  onRecycling = nullptr;
}

void BallBase::Reset() {
  pause = false;
  transform()->SetLocalPosition(eng::Vec3(Vec2{0, 1} * ColliderRadius()));
}

void BallBase::ChangeSize(float radius, float baseSpeed) {
  spriteSize = 2 * radius;
  m_moveSpeed = baseSpeed;
  colliderRadius = -1;
  currentMoveSpeed = -1;
  cal_moveSpeed = -1;
}

void BallBase::SpeedUp(float rate) {
  currentMoveSpeed = m_moveSpeed * rate;
  ResetCurrentDir();
}

void BallBase::SetBrickColor(BrickColor c) { brickColor = c; }

void BallBase::ManualStop() {
  if (auto* c = Character::Instance()) c->TurnBackBall(this);
}

void BallBase::MoveToRecyclingPoint(Vec2 point, RecyclingCallback onComplement) {
  EndDrop();
  target = point;
  targetObj = BottomBoardObject();
  ChangeCurrentDirection(point - Vec2(transform()->position()));
  nextDir = {};
  onRecycling = std::move(onComplement);
}

// ---- flight ----

void BallBase::EndDrop() {
  if (!dropTween_.valid()) return;
  eng::Tween t = dropTween_;
  dropTween_.reset();
  t.Kill();
}

void BallBase::DropTo(Vec2 to, float jumpPower, float duration, RecyclingCallback onLanded) {
  Stop();
  pause = false;
  eng::Transform* t = transform();
  dropTween_ = eng::DOJump(t, eng::Vec3{to.x, to.y, t->position().z}, jumpPower, 1, duration)
                   .SetEase(eng::Ease::Linear)
                   .OnComplete([this, onLanded] {
                     dropTween_.reset();
                     if (onLanded) onLanded(this);
                   });
}

void BallBase::Hit(Vec2 dir) {
  EndDrop();
  ignoreObjects.clear();
  collisionObjectList.clear();
  lastPosition = transform()->position();
  currentMoveSpeed = m_moveSpeed;
  cal_moveSpeed = currentMoveSpeed;
  Push(dir);
  lastNextDir = dir;
}

void BallBase::Push(Vec2 dir) {
  if (!targetObj) targetObj = BottomBoardObject();
  // A flight starts with the bottom board as its last target. That must not hide the board from a
  // ball a brick sends downwards from mid-board (it would be handed back at once, in the air); a
  // rising ball passes over the board anyway (below).
  eng::GameObject* last = targetObj.get();
  if (last && !(dir.y < 0 && last == BottomBoardObject())) ignoreObjects.push_back(last);
  if (PortalTarget) {
    ignoreObjects.push_back(PortalTarget);
    PortalTarget = nullptr;
  }
  // The bottom board only catches balls coming down: a ball still rising under the recycling line
  // (fired flat and sent back up by a side wall) flies on.
  eng::GameObject* board = BottomBoardObject();
  if (board && dir.y > 0 && std::find(ignoreObjects.begin(), ignoreObjects.end(), board) == ignoreObjects.end())
    ignoreObjects.push_back(board);
  float r = ColliderRadius();
  // The buffer is taken while in use, so a call made from inside this one cannot clobber it.
  std::vector<eng::RaycastHit2D> hits = std::move(hits_);
  TryHitTarget(lastPosition, r, dir, LayerMaskTool::BallTarget, gameObject()->name(), ignoreObjects, hits);
  if (hits.empty()) {
    hits_ = std::move(hits);
    if (auto* c = Character::Instance()) c->StopBall(this, false);
    else Stop();
    return;
  }
  const eng::RaycastHit2D& first = hits[0];
  target = GetTargetByHit(lastPosition, first, r);
  targetHit = first;
  targetObj = first.collider->gameObject();
  targetObjects.clear();
  for (auto& h : hits) {
    if ((h.point - first.point).SqrLength() >= r * r) continue;
    eng::GameObject* obj = h.collider->gameObject();
    if (IInjured* inj = InjuredOf(obj)) {
      bool known = std::any_of(targetObjects.begin(), targetObjects.end(), [&](const TargetRef& t) { return t.injured == inj; });
      if (!known) targetObjects.push_back({inj, obj});
    }
  }
  ChangeCurrentDirection(*target - lastPosition, true);
  nextDir = Vec2::Reflect(currentDir, first.normal.Normalized()).Normalized();
  hits_ = std::move(hits);
}

void BallBase::ChangeCurrentDirection(Vec2 v, bool planning) {
  Vec2 n = v.Normalized();
  if (n.SqrLength() == 0) return;  // already on the point: keep the heading
  currentDir = n;
  // The tilt waits for the next planned segment: the per-step re-aim at the target would undo it,
  // while tilting the incoming direction makes the coming bounce leave the loop.
  if (isAutoCorrectLoop && planning) {
    isAutoCorrectLoop = false;
    currentDir = currentDir.Rotated(GameRandom::Range(0, 2) == 0 ? 15.f : -15.f);
  }
  if (rotateToTargetDir) upAxisStale_ = true;
}

void BallBase::LateUpdate() {
  // In flight: asked every frame, as a frame may pass without a physics step.
  if (target && !pause) eng::Engine::RequestNextFrame();
  if (!upAxisStale_) return;
  upAxisStale_ = false;
  if (rotateToTargetDir) transform()->SetRotation(UpRotationFor(currentDir));
}

void BallBase::ResetCurrentDir() {
  if (target) ChangeCurrentDirection(*target - Vec2(transform()->position()));
}

void BallBase::FixedUpdate() {
  if (pause || !target) return;
  eng::Transform* t = transform();
  const eng::Vec3 at = t->position();
  Vec2 pos = at.xy();
  if (onRecycling) {
    eng::GameObject* board = BottomBoardObject();
    if (board && pos.y <= board->transform()->position().y) {
      auto cb = std::move(onRecycling);
      onRecycling = nullptr;
      cb(this);
      return;
    }
  }
  float step = eng::Time::fixedDeltaTime() * CalMoveSpeed();
  bool arrive = true;
  if ((*target - pos).SqrLength() > (2 * step) * (2 * step)) {
    pos += currentDir * step;
    t->SetPosition({pos.x, pos.y, at.z});
    arrive = Vec2::Dot(*target - pos, currentDir) < 0;  // passed the point
  }
  if (arrive) {
    t->SetPosition({target->x, target->y, t->position().z});
    if (onRecycling) {
      auto cb = std::move(onRecycling);
      onRecycling = nullptr;
      cb(this);
      return;
    }
    HitObj();
    return;
  }
  PhysicalAttenuation();
}

void BallBase::RecordCollision(eng::GameObject* obj) {
  const size_t keep = static_cast<size_t>(std::max(checkInLoopColliderCount, 1));
  if (collisionObjectList.size() >= keep)
    collisionObjectList.erase(collisionObjectList.begin(), collisionObjectList.end() - (keep - 1));
  collisionObjectList.push_back(obj);
}

void BallBase::HitObj() {
  bool passThrough = false;
  bool bounce = false;
  if (!targetObj) {
    passThrough = true;
  } else {
    RecordCollision(targetObj.get());
    if (!InjuredOf(targetObj.get())) {
      bounce = true;
    } else {
      bool allDying = std::all_of(targetObjects.begin(), targetObjects.end(), [](const TargetRef& t) {
        return !t.obj || BrickProbe::IsDying(t.obj.get());
      });
      if (allDying) {
        passThrough = true;
      } else {
        // The buffers are taken while in use: an attack may set off another contact of this ball.
        std::vector<IInjured*> live = std::move(liveTargets_);
        live.clear();
        for (auto& t : targetObjects)
          if (t.obj) live.push_back(t.injured);
        std::vector<std::optional<InjureResult>> results = std::move(attackResults_);
        AttackToTargets(live, results);
        bool allContinue = !results.empty() && std::all_of(results.begin(), results.end(), [](const auto& r) {
          return r.has_value() && r->continueMove;
        });
        liveTargets_ = std::move(live);
        attackResults_ = std::move(results);
        if (allContinue) passThrough = true;
        else bounce = true;
      }
    }
  }
  if (!target) return;  // handed back during the attack
  if (bounce) {
    if (nextDir.SqrLength() == 0) return;
    ignoreObjects.clear();
    lastPosition = transform()->position();
    lastNextDir = nextDir;
    Push(nextDir);
    PhysicalCollision();
    return;
  }
  if (passThrough) {
    ChangeCurrentDirection(lastNextDir);
    Push(currentDir);
  }
}

void BallBase::AttackToTargets(const std::vector<IInjured*>& targets, std::vector<std::optional<InjureResult>>& results) {
  results.clear();
  for (IInjured* t : targets) results.push_back(AttackToTarget(t));
}

std::optional<InjureResult> BallBase::AttackToTarget(IInjured* t) { return t->Injured(MakeDamage(ATK)); }

DamageInfo BallBase::MakeDamage(int attack) const {
  DamageInfo info;
  info.Attck = attack;
  info.HitObj = const_cast<BallBase*>(this);
  if (targetHit.collider) info.hitPoint = targetHit.point;
  return info;
}

// ---- speed model ----

void BallBase::PhysicalCollision() {
  float base = CurrentMoveSpeed();
  cal_moveSpeed = std::min(CalMoveSpeed() + base * _physicsMaterial2D.bounciness, base * 1.2f);
  ResetCurrentDir();
}

void BallBase::PhysicalAttenuation() {
  float base = CurrentMoveSpeed();
  float cal = CalMoveSpeed();
  cal_moveSpeed = std::max(base, cal - (cal - base) * _physicsMaterial2D.friction);
  ResetCurrentDir();
}

// ---- loop and stuck checks ----

bool BallBase::IsInLoop() const {
  if (static_cast<int>(collisionObjectList.size()) < checkInLoopColliderCount) return false;
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (auto& w : collisionObjectList) {
    eng::GameObject* o = w.get();
    if (!o) return false;
    if (BrickProbe::IsOrdinaryBrick(o)) return false;
    Vec2 p = o->transform()->position();
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return maxY - minY < 0.1f || maxX - minX < 0.1f;
}

bool BallBase::IsStuck() const {
  if (static_cast<int>(collisionObjectList.size()) < checkInLoopColliderCount) return false;
  float len = 0;
  const eng::GameObject* prev = nullptr;
  for (auto& w : collisionObjectList) {
    eng::GameObject* o = w.get();
    if (!o) return false;
    if (prev) len += Vec2::Distance(prev->transform()->position(), o->transform()->position());
    prev = o;
  }
  return len < 1.0f;
}
