#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/IInjured.h"
#include "game/board/level/GuardBarType.h"

namespace eng {
class SpriteRenderer;
}
class BrickBase;

// A steel bar guarding one side of its zombie. Drawn along the bottom edge of its root, which turns
// to the guarded side. Pooled: zombies take one when they are made and give it back when remade.
class GuardBar : public eng::Component {
 public:
  static constexpr const char* kPoolName = "GuardBar";

  eng::Transform* root = nullptr;
  GuardBarType type = GuardBarType::None;
  BrickBase* brickBase = nullptr;

  // A bar from the pool, under `parent`.
  static GuardBar* Take(eng::Transform* parent);
  // Back to the pool (it stays under its zombie, inactive).
  static void Give(GuardBar* bar);
  static eng::GameObject* Make(eng::GameObject* parent);

  // Turns the bar to its side: Top 180, Right 90, Bottom 0, Left -90 degrees; other types leave it.
  void SetRotate(GuardBarType barType, float time);
  // Whether a hit gets past the bar: only a ball, and only one beyond the guarded edge's line on the
  // zombie's side (a ball that came round the guarded side does nothing); a None bar lets nothing by.
  bool CanBeAttack(const DamageInfo& info) const;
  // The rule itself for a ball centre `ball` and a zombie centred on `centre`, half a cell `h` wide.
  static bool Accepts(GuardBarType barType, eng::Vec2 ball, eng::Vec2 centre, float h);

 protected:
  void LateUpdate() override;

 private:
  struct Shape {
    eng::SpriteRenderer* shape;
    eng::Color base;
  };
  std::array<Shape, 5> shapes_{};
};
