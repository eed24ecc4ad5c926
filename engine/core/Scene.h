#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace eng {

// Owns every GameObject, runs the component phases and routines, and removes destroyed objects at
// the end of the frame.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Current() { return current_; }

  GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  std::vector<GameObject*> Roots() const;
  GameObject* Find(const std::string& name) const;  // first active object with that name
  size_t objectCount() const { return objects_.size(); }
  RoutineScheduler& routines() { return routines_; }

  // Destroys every object not marked persistent (a scene change).
  void Unload();
  void DestroyAll();

  // The phases, in frame order; Engine::Frame calls them. The last two run after drawing and tell
  // whether they changed anything (a routine resumed, an object or component destroyed).
  void RunStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  bool EndOfFrame();
  bool FlushDestroyed();

  // Whether the next frame has work here: a routine waiting, a component waiting to start, or
  // something marked for destruction.
  bool NeedsFrame() const;

 private:
  friend class GameObject;
  friend class Component;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);

  void Register(Component* c);
  void QueueStart(Component* c);
  void MarkDestroy(GameObject* obj);
  void MarkDestroy(Component* c);
  void DestroyNow(GameObject* obj);
  // Calls f on each live component of the phase's list (0 fixed step, 1 update, 2 late update).
  template <class F>
  void ForEachLive(int phase, F&& f);

  static inline Scene* current_ = nullptr;
  Scene* previous_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;
  // Per phase, in creation order: every component, less those found to have no hook for it, so a
  // loop does not visit two thousand brick parts to call nothing.
  std::vector<Component*> phases_[3];
  std::vector<Component*> startQueue_;
  std::vector<Component*> startBatch_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  RoutineScheduler routines_;
  bool componentsDirty_ = false;
};

}  // namespace eng
