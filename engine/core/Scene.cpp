/*
 * Drives the life of game objects and their components, from creation through the frame phases to
 * removal. New components enter all phase lists, and a queue gives each one its Start before the
 * fixed or update phase runs. Destruction has two stages: marking puts an object or component on a
 * list, and the flush calls the closing hooks, empties weak handles and then frees the memory. Raw
 * pointers in the phase lists and the start queue stay valid because they are purged before their
 * owners are released.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

// Scenes nest like a stack: each remembers the one it replaced, so they should end in reverse
// order of creation.
Scene::Scene() : previous_(current_) { current_ = this; }

Scene::~Scene() {
  // Done while this is still the current scene and its members exist, as the closing hooks may use
  // both.
  DestroyAll();
  if (current_ == this) current_ = previous_;
}

GameObject* Scene::Create(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, std::move(name))));
  GameObject* obj = objects_.back().get();
  if (parent) {
    obj->transform_.parent_ = parent;
    parent->children_.push_back(&obj->transform_);
    obj->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
  }
  return obj;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform_.parent() && !o->pendingDestroy_) out.push_back(o.get());
  return out;
}

GameObject* Scene::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name_ == name && o->activeInHierarchy_ && !o->pendingDestroy_) return o.get();
  return nullptr;
}

void Scene::Register(Component* c) {
  for (auto& list : phases_) list.push_back(c);
}

void Scene::QueueStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

void Scene::RunStarts() {
  // Start may enable further components; looping until the queue is empty starts those in the same
  // call.
  while (!startQueue_.empty()) {
    // Swapped with a list kept for it, so the queue keeps a buffer and enabling allocates nothing.
    std::vector<Component*>& batch = startBatch_;
    batch.clear();
    batch.swap(startQueue_);
    for (Component* c : batch) {
      c->startQueued_ = false;
      if (c->started_ || !c->isActiveAndEnabled()) continue;  // re-queued when enabled again
      // Set before the call so that QueueStart turns the component away if it is enabled again
      // inside its own Start.
      c->started_ = true;
      c->Start();
    }
  }
}

template <class F>
void Scene::ForEachLive(int phase, F&& f) {
  std::vector<Component*>& list = phases_[phase];
  const unsigned bit = 1u << phase;
  bool drop = false;
  size_t n = list.size();  // components added during the pass start next time
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // OnEnable ran and OnDisable did not: active and enabled, read without visiting the object.
    if (c->started_ && c->enabledCalled_ && !c->pendingDestroy_) {
      f(c);
      // Checked after the call, so a bit set during it counts at once. Removal waits until the
      // loop ends, since erasing here would shift the indices.
      drop = drop || (c->skipsPhases_ & bit);
    }
  }
  if (drop) std::erase_if(list, [bit](Component* c) { return (c->skipsPhases_ & bit) != 0; });
}

void Scene::FixedUpdate() {
  RunStarts();
  ForEachLive(0, [](Component* c) { c->FixedUpdate(); });
  routines_.ResumeFixedStep();
}

void Scene::Update() {
  RunStarts();
  ForEachLive(1, [](Component* c) { c->Update(); });
  routines_.ResumeUpdate();
}

void Scene::LateUpdate() {
  ForEachLive(2, [](Component* c) { c->LateUpdate(); });
}

bool Scene::EndOfFrame() { return routines_.ResumeEndOfFrame() > 0; }

bool Scene::NeedsFrame() const {
  return !startQueue_.empty() || !destroyObjects_.empty() || !destroyComponents_.empty() || routines_.AnyWaiting();
}

void Scene::MarkDestroy(GameObject* obj) {
  if (obj->pendingDestroy_) return;
  // The pending flag is not set yet, so an object marked twice is listed twice; the flush skips
  // the second entry.
  destroyObjects_.push_back(obj);
}

void Scene::MarkDestroy(Component* c) {
  if (c->pendingDestroy_) return;
  destroyComponents_.push_back(c);
}

void Scene::DestroyNow(GameObject* obj) {
  if (obj->pendingDestroy_) return;
  for (auto& c : obj->components_) {
    if (c->pendingDestroy_) continue;
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    routines_.StopAllOf(c.get());
    if (c->awoken_) c->OnDestroy();
    // Set after the hooks, so weak handles to this component still resolve while its OnDisable and
    // OnDestroy run.
    c->pendingDestroy_ = true;
    c->life_->alive = false;
    // The next component's OnDestroy may look this one up.
    obj->ForgetLookups();
  }
  obj->ForgetLookups();
  obj->pendingDestroy_ = true;
  obj->life_->alive = false;
  // A copy, because hooks run by the recursion may change the child list.
  auto children = obj->transform_.children();
  for (Transform* ch : children) DestroyNow(ch->gameObject());
  componentsDirty_ = true;
}

bool Scene::FlushDestroyed() {
  const bool any = !destroyObjects_.empty() || !destroyComponents_.empty();
  // Hooks can mark more things for destruction, so this repeats until both lists stay empty. Each
  // round works on a moved-out list, leaving the member free to grow meanwhile.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (Component* c : comps) {
      if (c->pendingDestroy_) continue;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      routines_.StopAllOf(c);
      if (c->awoken_) c->OnDestroy();
      c->pendingDestroy_ = true;
      c->life_->alive = false;
      if (c->gameObject_) c->gameObject_->ForgetLookups();
      componentsDirty_ = true;
    }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (GameObject* o : objs) {
      if (o->pendingDestroy_) continue;
      DestroyNow(o);
      // The top of the destroyed subtree alone needs detaching, because its parent may live on.
      o->transform_.DetachFromParent();
    }
  }
  if (componentsDirty_) {
    componentsDirty_ = false;
    // Pointers are purged here before the owning lists below free the components.
    for (auto& list : phases_) std::erase_if(list, [](Component* c) { return c->pendingDestroy_; });
    std::erase_if(startQueue_, [](Component* c) { return c->pendingDestroy_; });
    for (auto& o : objects_) {
      if (o->pendingDestroy_) continue;
      std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->pendingDestroy_; });
    }
    // Children of a destroyed object go with it; their transforms point only into the dying subtree.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->pendingDestroy_; });
  }
  routines_.Collect();
  return any;
}

void Scene::Unload() {
  for (GameObject* r : Roots())
    if (!r->persistent()) Destroy(r);
  FlushDestroyed();
}

void Scene::DestroyAll() {
  for (GameObject* r : Roots()) Destroy(r);
  FlushDestroyed();
}

}  // namespace eng
