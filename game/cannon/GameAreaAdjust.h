#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GroundItem;

// Lays out the checkered ground for the current cell size and places the balls' birth point.
class GameAreaAdjust : public eng::Component {
 public:
  static GameAreaAdjust* Instance() { return instance_; }

  eng::Transform* ground = nullptr;          // its position and groundSize define the play area
  eng::Vec2 groundSize{4.5f, 6.4f};          // world size before SetGround rescales it
  eng::Vec2 spriteSize{4.5f, 6.4f};          // the ground sprite's size in its own (scaled) units
  eng::Transform* ballBirthPoint = nullptr;
  std::vector<GroundItem*> groundItems;

  void SetGround(float cellSize);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline GameAreaAdjust* instance_ = nullptr;
};
