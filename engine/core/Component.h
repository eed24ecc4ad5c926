#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Scene;

// Base of every behaviour attached to a GameObject. Life cycle, in order: Awake (created, or first
// activated), OnEnable, Start (before the first update), FixedUpdate (every 0.02 s of scaled time),
// Update, LateUpdate, OnDisable, OnDestroy (at the end of the frame Destroy was called in).
class Component {
 public:
  Component() : life_(std::make_shared<LifeFlag>()) {}
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  const LifeToken& lifeToken() const { return life_; }
  bool destroyed() const { return !life_->alive || pendingDestroy_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;

  // Starts a routine owned by this component: runs to its first wait at once; ends when this
  // component's object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& h);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that does not override one of these is dropped from that phase's loop the first time
  // the base runs (so an override must not call Component's own directly).
  virtual void FixedUpdate() { skipsPhases_ |= 1u << 0; }
  virtual void Update() { skipsPhases_ |= 1u << 1; }
  virtual void LateUpdate() { skipsPhases_ |= 1u << 2; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool pendingDestroy_ = false;
  bool startQueued_ = false;
  unsigned char skipsPhases_ = 0;  // bit per phase (fixed step, update, late update) with no hook
  std::vector<RoutineState*> routines_;
};

}  // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
}  // namespace eng
