/*
 * Keeps the list of enabled drawables. Removal leaves a null hole so the other entries keep their
 * index, and the next ForEach closes the holes before it walks.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

void Drawable::OnEnable() { Engine::Service<DrawRegistry>().Add(this); }
void Drawable::OnDisable() {
  if (Engine::Current()) Engine::Service<DrawRegistry>().Remove(this);
}
void Drawable::OnDestroy() {
  if (Engine::Current()) Engine::Service<DrawRegistry>().Remove(this);
}

void DrawRegistry::Add(Drawable* d) {
  if (d->registryIndex_ >= 0) return;
  d->registryIndex_ = static_cast<int>(list_.size());
  list_.push_back(d);
}

// Constant time, since pooled objects are enabled and disabled in bulk.
void DrawRegistry::Remove(Drawable* d) {
  int i = d->registryIndex_;
  // OnDisable and OnDestroy may both get here; the second call finds -1 and stops.
  if (i < 0 || i >= static_cast<int>(list_.size()) || list_[i] != d) return;
  list_[i] = nullptr;
  d->registryIndex_ = -1;
  ++holes_;
}

void DrawRegistry::Compact() {
  if (holes_ == 0) return;
  std::erase(list_, nullptr);
  // [a, null, b] becomes [a, b], so b's stored index must drop from 2 to 1.
  for (size_t k = 0; k < list_.size(); ++k) list_[k]->registryIndex_ = static_cast<int>(k);
  holes_ = 0;
}

}  // namespace eng
