#pragma once
#include "game/board/BrickBase.h"

// Two-stage ice: a frozen cover over the ice. While covered it never moves; the hit that takes its
// life exactly to zero breaks the cover instead and gives the ice its first life again, after which
// it moves down like any brick. Every ball damages it, whatever the colours.
class IceBrick : public BrickBase {
 public:
  static constexpr int kIceGuide = 8;
  static constexpr float kGuideDelay = 2.0f;
  // The ice the breaking hint is teaching (its transform), or null; handed back when it goes.
  static inline eng::Transform* guiding = nullptr;

  // The memento also keeps the cover and the first life: a snapshot from before the cover broke
  // brings the cover back.
  struct IceMemento : Memento {
    bool isHasCover = true;
    int orginLife = 0;
  };

  bool isHasCover = true;
  int orginLife = 0;
  // The cover's drawing (shown while covered) and its cracks, growing as its life falls.
  std::vector<eng::SpriteRenderer*> iceSprites;

  void InitInfo(const BrickData& info) override;
  bool CanMoveDown() override { return !isHasCover; }
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  std::shared_ptr<Memento> CreateMemento() override;
  void ReturnMemento(const Memento& memento) override;
  void Dispose() override;
  void ChangeUI() override;
  void BuildLook() override;
  void ApplyLook() override;

 protected:
  void OnDestroy() override;

 private:
  void ShowCover();
  std::vector<eng::SpriteRenderer*> cracks_;
};
