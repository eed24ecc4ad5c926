#include "engine/core/GameObject.h"

#include <memory>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene* scene, std::string name)
    : transform_(this), scene_(scene), name_(std::move(name)), life_(std::make_shared<LifeFlag>()) {
  // Room for the few types an object is asked for, made with it: an object first drawn long after it
  // was made (a recycled list cell showing a kind of level for the first time) then allocates nothing.
  lookups_.reserve(kFirstLookups);
}

GameObject::~GameObject() { life_->alive = false; }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Scene::Current()->Create(std::move(name), parent);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  ForgetLookups();
  components_.push_back(std::move(c));
  scene_->Register(raw);
  if (activeInHierarchy_ && !pendingDestroy_) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && !raw->pendingDestroy_ && activeInHierarchy_) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
      scene_->QueueStart(raw);
    }
  }
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) { RefreshActive(); }

void GameObject::RefreshActive() {
  const Transform* p = transform_.parent();
  bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    // Awake and enable this object's components first, then the children's.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->pendingDestroy_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        if (!c->started_) scene_->QueueStart(c);
      }
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // Deactivating an object ends its routines; disabling a component alone does not.
      scene_->routines().StopAllOf(c);
    }
  }
  // A copy, as hooks may re-parent; kept per depth of the walk (and of walks a hook starts), so that
  // showing and hiding a subtree, as a recycled list does for every cell it moves, allocates nothing.
  static std::vector<std::unique_ptr<std::vector<Transform*>>> copies;
  static size_t depth = 0;
  if (copies.size() <= depth) copies.push_back(std::make_unique<std::vector<Transform*>>());
  std::vector<Transform*>& children = *copies[depth];
  children.assign(transform_.children().begin(), transform_.children().end());
  ++depth;
  for (Transform* ch : children) ch->gameObject()->RefreshActive();
  --depth;
  children.clear();
}

void Destroy(GameObject* obj) {
  if (obj && !obj->destroyed()) obj->scene()->MarkDestroy(obj);
}

void Destroy(Component* c) {
  if (c && !c->destroyed()) c->gameObject()->scene()->MarkDestroy(c);
}

}  // namespace eng
