/*
 * Sets the bolt's rotation, length and end position before activating the object, then runs
 * playLight if set. Distance 5 scales light to (0.5, 5, 1).
 */
#include "game/framework/LightningEffect.h"

#include "engine/core/GameObject.h"

void LightningEffect::ShowLightningEffect(float angle, float distance) {
  if (lightEffect) {
    lightEffect->SetLocalScale(1.f);
    lightEffect->SetLocalRotation(angle);
  }
  if (light) light->SetLocalScale(eng::Vec3{0.1f * distance, distance, 1});
  if (lightContainer) lightContainer->SetLocalPosition({distance, 0, 0});
  gameObject()->SetActive(true);
  if (playLight) playLight(*this);
}
