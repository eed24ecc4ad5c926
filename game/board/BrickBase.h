#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/board/BoardDeps.h"
#include "game/board/BrickFactions.h"
#include "game/board/BrickStateAction.h"
#include "game/board/CellPos.h"
#include "game/board/EState.h"
#include "game/board/IInjured.h"
#include "engine/core/Life.h"
#include "game/flow/memento/MementoBase.h"

class BrickAnim;
class BrickInjureEffect;
class BrickRender;
class BrickZone;
class Character;
class IBoardGame;

// Every brick on the board: its cell, size, kind, colour and life; whether a hit counts; the death
// sequence; the step down with its tween; timed states (frozen, asleep); snapshots.
class BrickBase : public eng::Component, public IInjured {
 public:
  using EState = ::EState;
  static constexpr float kMoveDownTime = 0.6f;

  // A brick's snapshot: the whole entry it was made from (kind, colour, extension, sub-entry), its
  // cell, its life and its timed states. Kinds with more state derive from it.
  struct Memento : MementoBase {
    BrickData data;
    int type = -1;
    int x = 0, y = 0, life = 0;
    // The brick photographed, in the life it had then (a pooled object comes back as other bricks).
    eng::Weak<BrickBase> brick;
    uint64_t serial = 0;
    // Copies of its timed states (frozen, asleep) with the turns they had left.
    std::vector<std::shared_ptr<BrickStateAction>> actions;
    // The entry to make this brick again from.
    BrickData GetBasicData() const;
  };

  BrickAnim* anim = nullptr;
  eng::TextRenderer* lifeText = nullptr;
  BrickRender* brickRender = nullptr;
  bool mustDie = true;
  static inline int idIndex = 0;
  int id = 0;
  // Counts the lives of pooled objects: each InitInfo starts a new one.
  static inline uint64_t serialIndex = 0;
  uint64_t serial = 0;
  // Whether this object still lives the life a snapshot saw.
  bool IsSameLife(const Memento& m) const { return m.brick.get() == this && m.serial == serial && !inPool; }
  BrickType Type = BrickType::None;
  int SizeX = 1, SizeY = 1;
  EState state = EState::Idle;
  int life = 5;
  int posX = 0, posY = 0;
  BrickData data;
  std::optional<InjureResult> _injureResult;
  int fullLife = 5;
  eng::Collider2D* enableCollider = nullptr;
  Character* character = nullptr;
  bool isMoving = false;
  std::vector<std::unique_ptr<BrickStateAction>> stateActions;
  // The board that made this brick, and the pool name it goes back to.
  BrickZone* zone = nullptr;
  std::string templateName;
  bool inPool = false;

  // --- overridable behaviour ---
  virtual BrickFactions Factions() const { return BrickFactions::Brick; }
  virtual bool CanJump() const { return false; }
  // False for a kind that nothing can ever damage: it never holds back the board's clear, whatever
  // its mustDie says (a level must stay winnable around it).
  virtual bool CanEverBeDamaged() const { return true; }
  virtual void Dispose();
  virtual void Recycle();
  virtual void DisableEvent() {}
  virtual bool CanBeAttack(const DamageInfo& info) { return true; }
  virtual bool CanBeAttack();
  virtual void SetupCharacter(Character* c) { character = c; }
  virtual void InitInfo(const BrickData& info);
  virtual void PlayBornAnim();
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  virtual void ShowInjuredEffect(const DamageInfo& info);
  // After a hit took life: the number shows what is left, and the brick dies at none, else shows the hit.
  void ResolveHit(const DamageInfo& info);
  virtual void OnDie();
  virtual void AfterDie();
  virtual void ShowDieEffect(eng::Vec3 position, float scale);
  virtual void PlayDieAnimation();
  virtual bool CanMoveDown();
  virtual void MoveDown(CellPos nextStepPosition, std::function<void()> onComplete);
  virtual eng::Vec3 GetMoveDownPosition();
  virtual void AfterMoveDown() {}
  // A turn end that kept the board still (the mode does not move it): nothing steps, so only a
  // kind that acts at every turn end whether or not it moved does something here.
  virtual void AfterStandStill() {}
  virtual void ChangeUI();
  virtual std::shared_ptr<Memento> CreateMemento();
  virtual void ReturnMemento(const Memento& memento);
  virtual void AppendStateAction(std::unique_ptr<BrickStateAction> action);
  virtual void SetSortLayer(int layer);
  virtual bool TryMoveToNextStep(BrickZone& brickZone, CellPos& position, bool isUp);
  virtual int GetMoveStep() { return 1; }
  virtual int GetMoveUpStep();
  virtual void OnBallsDown(AppEvent& evt) {}
  // Builds the shapes of the look (once per object) and recolours them for the current entry.
  virtual void BuildLook();
  virtual void ApplyLook();

  // --- fixed behaviour ---
  eng::TextRenderer* LifeText() const { return lifeText; }
  bool Valid() const { return valid_; }
  void SetValid(bool v) { valid_ = v; }
  EState State() const { return state; }
  bool InjureResultDefault() const { return _injureResult && _injureResult->continueMove; }
  bool HasModeSpace() const { return data.sizeX > 1 || data.sizeY > 1; }
  BrickColor Color() const { return data.brickColor; }
  const std::vector<CellPos>& AssociatedBricks() const { return associated_; }
  std::vector<CellPos>& AssociatedBricksMut() { return associated_; }
  bool AttackMatched(const BallBase* ball) const;
  bool AttackMatched(BrickColor ballColor) const;
  void SetDieStatus();
  // Dies once, scoring nothing: used up or cleared away rather than destroyed. The board hears of the
  // death after the die animation has started.
  void DieWithoutScore();
  // The board's clear check that this brick's death skipped while the brick it releases was still to
  // come, run now that that brick stands (or could not be made).
  void CheckClearWithoutSubEntry();
  void HandleCollider();
  void ApplyDieUI();
  // The look of death: the kind's dying pose, no number.
  void ShowDeadLook();
  // Shows the look of death and hands the brick straight back to the pool: no shake, no burst.
  void LeaveToPool();
  void UnAttacked();
  void Activation();
  void Cure(int blood);
  void Shake();
  void TranslateState(EState s) { state = s; }
  void UpdateActions();
  void ClearAllAction();
  void AutoSetSortLayer();
  void MoveDownComplete();
  void SetLifeTextVisible(bool on);
  bool LifeTextVisible() const;
  // Points the last death was worth (shown floating up).
  int lastScore = 0;
  IBoardGame& Game() const;
  // The object the body shapes sit on.
  eng::GameObject* Body() const;
  eng::SpriteRenderer* bodyShape = nullptr;
  // Stops (or completes) every tween on this brick: its transform (moves, shake, scale), its fade and
  // its counting number.
  void KillTweens(bool complete = false);
  // Every turn end but a withdrawn volley's (it carries Interrupt: no turn was played).
  void OnBallsDownEvent(AppEvent& evt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  eng::Collider2D* ResolveCollider() const;
  // A snapshot of kind M (a Memento or one derived from it) holding what every brick keeps; the kind
  // adds its own state.
  template <class M>
  std::shared_ptr<M> NewMemento() {
    auto m = std::make_shared<M>();
    FillMemento(*m);
    return m;
  }
  void FillMemento(Memento& m);

 private:
  bool valid_ = true;
  std::vector<CellPos> associated_;
  // The hit sparkle now showing on this brick: a new hit restarts it rather than taking another.
  eng::Weak<BrickInjureEffect> injureEffect_;
};
