#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Transform.h"

namespace eng {

class Component;
class Scene;

// A node of the scene: a name, a transform, components, an active flag and a collision layer.
// Created through Scene::Create; owned by the scene; removed by Destroy at the end of the frame.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // Creates a root object (or a child of parent) in the current scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  Scene* scene() const { return scene_; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  const LifeToken& lifeToken() const { return life_; }
  bool destroyed() const { return !life_->alive || pendingDestroy_; }
  // Kept when the scene is reloaded.
  bool persistent() const { return persistent_; }
  void DontDestroyOnLoad() { persistent_ = true; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;  // this object first, then its ancestors
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;  // this object first, depth first
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  GameObject(Scene* scene, std::string name);

  Component* AttachComponent(std::unique_ptr<Component> c);
  void OnHierarchyChanged(bool wasActiveInHierarchy);
  void RefreshActive();  // recompute activeInHierarchy for this subtree and run enable/disable hooks
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
  // GetComponent's answers by requested type (null answers too): the search casts each component,
  // which is slow when the ball asks every brick it meets. Forgotten whenever a component is added or
  // marked for destruction.
  struct Lookup {
    const std::type_info* type;
    void* found;
  };
  static constexpr size_t kMaxLookups = 8;
  static constexpr size_t kFirstLookups = 4;
  void ForgetLookups() { lookups_.clear(); }

  Transform transform_;  // first: a flying ball reads its position on every physics step
  Scene* scene_;
  std::string name_;
  std::string tag_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
  LifeToken life_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool persistent_ = false;
};

// Marks an object (with its children) or a component for removal at the end of the frame.
void Destroy(GameObject* obj);
void Destroy(Component* c);


}  // namespace eng

#include "engine/core/Component.h"

namespace eng {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  const std::type_info* type = &typeid(T);
  for (const Lookup& l : lookups_)
    if (l.type == type) return static_cast<T*>(l.found);
  T* found = nullptr;
  for (auto& c : components_)
    if (!c->pendingDestroy_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        break;
      }
  if (lookups_.size() >= kMaxLookups) lookups_.erase(lookups_.begin());
  lookups_.push_back({type, static_cast<void*>(found)});
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (!c->pendingDestroy_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (Transform* ch : transform_.children()) ch->gameObject()->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
