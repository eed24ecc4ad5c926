#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Renderer;

// A component that draws. Enabled drawables on active objects are drawn every frame, sorted by
// sortingLayer, then sortingOrder, then the order they were enabled in.
class Drawable : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;

  virtual void Draw(Renderer& renderer) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class DrawRegistry;
  int registryIndex_ = -1;  // place in the registry's list, -1 when not listed
};

// The engine's list of enabled drawables (one per engine, made on first use).
class DrawRegistry {
 public:
  void Add(Drawable* d);
  void Remove(Drawable* d);
  // Drawables in enable order; removed ones are skipped.
  template <class F>
  void ForEach(F&& f) {
    Compact();
    for (size_t k = 0; k < list_.size(); ++k)  // by index: a draw may enable another drawable
      if (Drawable* d = list_[k]) f(*d);
  }
  size_t size() const { return list_.size() - holes_; }

 private:
  void Compact();
  std::vector<Drawable*> list_;
  size_t holes_ = 0;
};

}  // namespace eng
