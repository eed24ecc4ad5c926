#pragma once
#include "game/board/BrickBase.h"
#include "game/board/bricks/exploders/DeathMark.h"

class AircraftFlight;
class BrickZone;

// An aircraft brick: when it dies it sends out bombCount planes, each on a curve to one of the
// toughest bricks (zombies first), which dies when the plane lands. Two planes never share a target.
class Aircraft : public BrickBase {
 public:
  int bombCount = 3;
  // Shown with the aircraft's explosion where a plane lands.
  static constexpr const char* kExplosion = "aircraft_explosion";

  void OnDie() override;
  void AfterDie() override;
  void BuildLook() override;
  // The bricks a new round of planes may choose, best first.
  std::vector<BrickBase*> Targets() const;
  void BombOther();

 private:
  AircraftFlight* LaunchPlane();
  // A plane arrives: its target dies if it is still the brick it was sent to, in the same game.
  static void Land(BrickBase* target, BrickZone* zone, int game, eng::Vec2 at);
  DeathMark deathMark_;
};
