#pragma once
#include "engine/render/SpriteRenderer.h"
#include "game/framework/BaseEffect.h"

// A bright beam across the board along the object's x axis (turned 90 degrees it runs up a column):
// a laser's shot and the line the bomb-line prop clears. It flashes in and fades in half a second.
// The object is scaled to one cell; the beam spans the play area.
class EliminateLineEffect : public BaseEffect {
 public:
  static constexpr float kTime = 0.5f;
  static constexpr const char* kName = "EliminateLineEffect";

  eng::SpriteRenderer* core = nullptr;
  eng::SpriteRenderer* glow = nullptr;
  const void* owner = nullptr;  // the laser whose line it shows; fired again, it starts over

  static eng::GameObject* Make(eng::GameObject* parent);
  void Play() override;
  void Recycle() override;

 protected:
  void Update() override;

 private:
  void Show(float k);
  float t_ = 0;
};
