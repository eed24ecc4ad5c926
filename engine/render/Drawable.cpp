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
  if (std::find(list_.begin(), list_.end(), d) == list_.end()) list_.push_back(d);
}

void DrawRegistry::Remove(Drawable* d) {
  auto it = std::find(list_.begin(), list_.end(), d);
  if (it != list_.end()) {
    *it = nullptr;
    ++holes_;
  }
}

void DrawRegistry::Compact() {
  if (holes_ == 0) return;
  std::erase(list_, nullptr);
  holes_ = 0;
}

}  // namespace eng
