#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

// The arrows a firecracker fires along its lines: each leaves the firecracker's cell and flies off the
// board, then hides. The object removes itself 4 s after the start.
class SpecialBombAni : public eng::Component {
 public:
  enum class ArrowDirector { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };
  struct SpecialBombAniData {
    ArrowDirector dir = ArrowDirector::None;
    eng::GameObject* specialBombObj = nullptr;
  };
  static constexpr float kLifeTime = 4.0f;
  // Board-local coordinate the arrows fly to, well past every wall.
  static constexpr float kFarEdge = 10.0f;

  float flySpeed = 20;  // world units per second
  std::vector<SpecialBombAniData> specialBombAniDataLis;

  // An animation object under parent at localPosition with one arrow per direction.
  static SpecialBombAni* Make(eng::Transform* parent, eng::Vec3 localPosition, const std::vector<ArrowDirector>& dirs);
  // Target point of an arrow leaving from localPosition (board-local).
  static eng::Vec3 TargetOf(ArrowDirector dir, eng::Vec3 localPosition);
  void StartAni();
  // Arrows still flying.
  int Flying() const { return flying_; }

 protected:
  void Update() override;

 private:
  int flying_ = 0;
  float age_ = 0;
  bool started_ = false;
};
