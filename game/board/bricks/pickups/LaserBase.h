#pragma once
#include <vector>

#include "engine/core/Life.h"
#include "game/board/BrickBase.h"

class EliminateLineEffect;

// A laser emitter: every ball passing through fires it once, one point of damage to every brick in
// its lines whatever its colour. Effects do not fire it. It goes at the first turn end after its
// first shot.
class LaserBase : public BrickBase {
 public:
  static constexpr float kBeamTime = 1.0f;
  static constexpr float kBeamFade = 0.5f;

  float effectTimer = 0;
  bool showLaser = false;
  // The glow of the emitter while the beam is on (the template's beam particles).
  std::vector<eng::SpriteRenderer*> laserParticales;

  BrickFactions Factions() const override { return BrickFactions::Consumables; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void ShowInjuredEffect(const DamageInfo& info) override;
  void PlayDieAnimation() override;
  void OnBallsDown(AppEvent& evt) override;
  void ReturnMemento(const Memento& memento) override;
  void DisableEvent() override { used_ = false; }
  void ApplyLook() override {}
  // Damages the laser's lines once.
  virtual void LaserInjure() = 0;
  // Fired at least once this turn (it goes at the turn end).
  bool Used() const { return used_; }

 protected:
  void Update() override;
  // One point of damage, no ball, to every brick of the list still alive.
  static void InjureAll(const std::vector<BrickBase*>& bricks);
  // The beam flash along the laser's row (horizontal) or column.
  void ShowBeam(bool horizontal);
  void BuildEmitter(bool horizontal, bool vertical);

 private:
  void SetBeam(bool on);
  float beamAlpha_ = 0;
  bool used_ = false;
  // The beam now showing along the row [0] and the column [1]: a volley fires the laser at every
  // pass, and each shot restarts the line's one beam rather than stacking another.
  eng::Weak<EliminateLineEffect> beams_[2];
};
