#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Math.h"
#include "game/board/IInjured.h"
#include "game/cannon/BallSpecies.h"
#include "game/cannon/PhysicsMaterial2D.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"

class AppEvent;

// A ball that flies kinematically: one circle cast per straight segment, then a plain move to the
// contact, one physics step at a time.
class BallBase : public eng::Component {
 public:
  using RecyclingCallback = std::function<void(BallBase*)>;

 protected:
  // What a physics step of a flying ball reads comes first, in one cache line after the component's
  // own: with two thousand balls in flight a step is mostly trips to memory. (onRecycling goes last:
  // a step only asks whether it is set, which reads its first 24 bytes.)
  std::optional<eng::Vec2> target;
  eng::Vec2 currentDir{};
  float currentMoveSpeed = -1;
  float cal_moveSpeed = -1;

 public:
  PhysicsMaterial2D _physicsMaterial2D;
  bool pause = false;
  bool rotateToTargetDir = true;

 protected:
  bool isAutoCorrectLoop = false;
  // The up axis is turned to currentDir once per frame, after the physics steps: only what is shown
  // needs it, and the ball flies along currentDir itself.
  bool upAxisStale_ = false;
  RecyclingCallback onRecycling;

 public:
  // Where the cannon keeps this ball in its list of balls in play (-1: not in play). Owned by Character.
  int workIndex = -1;
  float spriteSize = 0.2f;  // sprite width = height; the ball's size
  int ATK = 1;
  float colliderRadiusScale = 0.7f;
  eng::GameObject* PortalTarget = nullptr;
  float m_moveSpeed = 10;
  int checkInLoopColliderCount = 6;
  static inline bool logMisses = false;  // diagnostics for casts that find nothing

  virtual ~BallBase() = default;

  // Species hooks.
  // One result per target, in order, into results (cleared first).
  virtual void AttackToTargets(const std::vector<IInjured*>& targets, std::vector<std::optional<InjureResult>>& results);
  virtual std::optional<InjureResult> AttackToTarget(IInjured* target);
  virtual void SetBrickColor(BrickColor c);
  // This ball's hit for attack points, with the contact it is making.
  DamageInfo MakeDamage(int attack) const;

  void Hit(eng::Vec2 dir);
  void Pause() { pause = true; }
  void Unpause() { pause = false; }
  void Stop();
  void Reset();
  void ChangeSize(float radius, float baseSpeed);
  void SpeedUp(float rate);
  void MoveToRecyclingPoint(eng::Vec2 point, RecyclingCallback onComplement);
  // Out of flight: the ball jumps to `to` (one jump of height jumpPower) and onLanded runs when it
  // lands. A new flight or hand-back (Hit, Stop, MoveToRecyclingPoint) ends the jump first, so a late
  // landing never touches a ball that is already home or flying again.
  void DropTo(eng::Vec2 to, float jumpPower, float duration, RecyclingCallback onLanded);
  bool Dropping() const { return dropTween_.IsActive(); }
  void HandleOffset() { isAutoCorrectLoop = true; }
  void ManualStop();
  bool IsInLoop() const;
  bool IsStuck() const;
  void ClearIgObjs() { ignoreObjects.clear(); }
  eng::Vec2 GetMoveDirection() const;

  std::optional<eng::Vec2> Target() const { return target; }
  const eng::RaycastHit2D& TargetHit() const { return targetHit; }
  BrickColor GetBrickColor() const { return brickColor; }
  BallSpecies ballSpecies = BallSpecies::Common;
  eng::Vec2 CurrentDir() const { return currentDir; }
  void SetCurrentDir(eng::Vec2 v) { ChangeCurrentDirection(v); }
  eng::Vec2 NextDir() const { return nextDir; }
  void SetNextDir(eng::Vec2 v) { nextDir = v.Normalized(); }
  float CurrentMoveSpeed();
  void SetCurrentMoveSpeed(float v) { currentMoveSpeed = v; ResetCurrentDir(); }
  float CalMoveSpeed();
  void SetCalMoveSpeed(float v) { cal_moveSpeed = v; ResetCurrentDir(); }
  float ColliderRadius();
  bool HasRecyclingCallback() const { return static_cast<bool>(onRecycling); }
  // The last objects hit, oldest first (at most checkInLoopColliderCount).
  const std::vector<eng::Weak<eng::GameObject>>& CollisionObjects() const { return collisionObjectList; }

  // The cast shared with the aiming line: every hit along dir, nearest contact first.
  static std::vector<eng::RaycastHit2D> TryHitTarget(eng::Vec2 origin, float r, eng::Vec2 dir, int layerMask,
                                                    const std::string& name,
                                                    const std::vector<eng::GameObject*>& ignoreObjects);
  static void TryHitTarget(eng::Vec2 origin, float r, eng::Vec2 dir, int layerMask, const std::string& name,
                           const std::vector<eng::GameObject*>& ignoreObjects, std::vector<eng::RaycastHit2D>& hits);
  // Where the ball's centre stops for that contact.
  static eng::Vec2 GetTargetByHit(eng::Vec2 position, const eng::RaycastHit2D& hit, float r);
  // The object of a hit and the hit interface found on it or its parent.
  static IInjured* InjuredOf(eng::GameObject* obj);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  void Push(eng::Vec2 dir);
  void HitObj();
  // planning: a new segment is being laid out, the moment a pending loop tilt takes effect.
  void ChangeCurrentDirection(eng::Vec2 v, bool planning = false);
  void ResetCurrentDir();
  void PhysicalCollision();
  void PhysicalAttenuation();
  void RecordCollision(eng::GameObject* obj);
  eng::GameObject* BottomBoardObject() const;

  float colliderRadius = -1;
  eng::Weak<eng::GameObject> targetObj;
  eng::RaycastHit2D targetHit;
  std::vector<eng::Weak<eng::GameObject>> collisionObjectList;
  BrickColor brickColor = BrickColor::None;
  eng::Vec2 nextDir{};
  eng::Vec2 lastPosition{};
  eng::Vec2 lastNextDir{};
  std::vector<eng::GameObject*> ignoreObjects;
  struct TargetRef {
    IInjured* injured = nullptr;
    eng::Weak<eng::GameObject> obj;
  };
  std::vector<TargetRef> targetObjects;
  // Kept from one contact to the next so a bounce allocates nothing.
  std::vector<eng::RaycastHit2D> hits_;
  std::vector<IInjured*> liveTargets_;
  std::vector<std::optional<InjureResult>> attackResults_;

 private:
  // The enabled balls hear pause and resume through one shared listener: a listener each made every
  // enable and disable walk the listeners of all the other balls in flight.
  static inline std::vector<BallBase*> enabledBalls_;
  int enabledSlot_ = -1;
  eng::Tween dropTween_;
  void EndDrop();
};
