#pragma once
#include <array>

#include "game/board/bricks/zombies/ZombieBrick.h"

// A zombie that changes colour as it walks: on every step down it takes another colour of the level
// (its skin shimmers through the colours while it walks) and wears the new one once it stands.
class ChangeColorBrick : public ZombieBrick {
 public:
  static constexpr int kGrid = 3;
  // Seconds each colour of the shimmer shows.
  static constexpr float kFrameTime = 0.07f;

  // The still body of the colour; hidden while the shimmer plays.
  eng::SpriteRenderer* bgRenderer = nullptr;
  // The shimmer: a grid of small tiles, each running through the five colours in its own order.
  std::array<eng::SpriteRenderer*, kGrid * kGrid> gridFrameGroup{};
  std::array<std::array<int, 5>, kGrid * kGrid> gridFrameAnimation{};
  bool IsShimmering() const { return playing_; }

  void InitInfo(const BrickData& info) override;
  void MoveDown(CellPos nextStepPosition, std::function<void()> onComplete) override;
  void AfterMoveDown() override;
  void ReturnMemento(const Memento& memento) override;
  void ApplyLook() override;

 protected:
  std::string GetSkinKey() const override { return "changecolor"; }
  void BuildSkinLayer() override;
  void LateUpdate() override;

 private:
  void ShowGrid(bool on);
  bool playing_ = false;
  double playStart_ = 0;
  uint32_t lookSeed_ = 0;
  // The badge of the kind: four tiny tiles of the colours it may take, in the top corner.
  std::array<eng::SpriteRenderer*, 4> badge_{};
};
