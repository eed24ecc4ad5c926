#pragma once
#include "game/board/PlaceholderBrick.h"

class ConveyorGroup;

// One cell of a conveyor belt: a brick that falls on it rides along when the belt moves (every
// second, see ConveyorGroup). Its arrows run towards the cell it moves into next.
class Conveyor : public PlaceholderBrick {
 public:
  static constexpr int kArrows = 3;
  // How fast the arrows run along the belt, in cells per second of game time.
  static constexpr float kArrowSpeed = 0.6f;

  BrickFactions Factions() const override { return BrickFactions::Brick; }
  // A belt is never a target, whatever its faction says.
  bool CanBeAttack() override { return false; }
  void InitInfo(const BrickData& info) override;
  void Dispose() override;
  void Recycle() override;
  // Its sub-entry, if any, starts in it.
  bool StartsWithSubEntry() const override { return true; }
  void BrickEnter() override;
  void BrickExit() override;
  void BrickLeft(BrickBase* brick) override;
  void BuildLook() override;

  // The way the belt runs from this cell (a unit vector), or none while it does not run.
  void SetDirection(std::optional<eng::Vec2> direction);
  std::optional<eng::Vec2> Direction() const { return direction_; }

 protected:
  void Update() override;

 private:
  // Hands the brick back to the board, where it stands.
  void LetGo(BrickBase* brick);
  void PlaceArrows();

  ConveyorGroup* group_ = nullptr;
  std::optional<eng::Vec2> direction_;
  eng::GameObject* belt_ = nullptr;
  eng::Transform* arrows_[kArrows] = {};
  eng::SpriteRenderer* arrowShapes_[kArrows] = {};
};
