#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "game/board/IInjured.h"

class Character;
class BallBase;

// The bottom edge of the board: a ball that reaches it goes back to the cannon.
class RecyclingBoard : public eng::Component, public IInjured {
 public:
  static RecyclingBoard* Instance() { return instance_; }

  bool recycling = true;
  bool moveToRecyclingPoint = false;  // set only while the cannon recalls every ball

  std::optional<InjureResult> Injured(const DamageInfo& info) override { return Injured(info, false); }
  std::optional<InjureResult> Injured(const DamageInfo& info, bool isRecycleToPoint);
  void RecyclingBall(BallBase* ball);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Character* character();
  static inline RecyclingBoard* instance_ = nullptr;
  Character* m_character = nullptr;
};
