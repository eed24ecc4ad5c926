#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

using namespace eng;

// GetComponent remembers its answers per type; these check the remembered answers against a plain
// search of the object's components after every kind of change.
namespace {

template <int N>
struct Tag : Component {};

// An interface that is not a component: looking it up is a cross-cast.
struct Hittable {
  virtual ~Hittable() = default;
  virtual int Hit() = 0;
};
struct Brick : Component, Hittable {
  int Hit() override { return 1; }
};
struct Bomb : Component, Hittable {
  int Hit() override { return 2; }
};

// What GetComponent must answer: the first live component of that type.
template <class T>
const void* Search(const GameObject* go) {
  for (auto& c : go->components())
    if (!c->destroyed())
      if (T* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

struct Asker {
  std::string name;
  std::function<const void*(GameObject*)> get, expect;
};
template <class T>
Asker Ask(std::string name) {
  return {std::move(name), [](GameObject* go) -> const void* { return go->GetComponent<T>(); }, Search<T>};
}

class ComponentLookupTest : public ::testing::Test {
 protected:
  Engine engine;
};

// More types than the object remembers, an interface two components implement and the base class,
// asked in changing orders while components are added and destroyed.
TEST_F(ComponentLookupTest, AnswersFollowAddsAndDestroys) {
  const std::vector<Asker> askers = {
      Ask<Tag<0>>("Tag0"), Ask<Tag<1>>("Tag1"), Ask<Tag<2>>("Tag2"), Ask<Tag<3>>("Tag3"),
      Ask<Tag<4>>("Tag4"), Ask<Tag<5>>("Tag5"), Ask<Tag<6>>("Tag6"), Ask<Tag<7>>("Tag7"),
      Ask<Tag<8>>("Tag8"), Ask<Tag<9>>("Tag9"), Ask<Hittable>("Hittable"), Ask<Brick>("Brick"),
      Ask<Bomb>("Bomb"), Ask<Component>("Component"),
  };
  GameObject* go = nullptr;
  auto add = [&](int k) -> Component* {
    switch (k) {
      case 0: return go->AddComponent<Tag<0>>();
      case 1: return go->AddComponent<Tag<1>>();
      case 2: return go->AddComponent<Tag<2>>();
      case 5: return go->AddComponent<Tag<5>>();
      case 8: return go->AddComponent<Tag<8>>();
      case 9: return go->AddComponent<Tag<9>>();
      case 10: return go->AddComponent<Bomb>();
      case 11: return go->AddComponent<Brick>();
    }
    return nullptr;
  };
  struct Step {
    const char* what;
    int add = -1;      // a component kind to add
    bool destroy = false;  // Destroy the first live component
    bool frame = false;
  };
  const Step steps[] = {
      {"nothing yet"},
      {"a Tag0 after its null answer", 0},
      {"a Bomb: the interface found through it", 10},
      {"a Brick after the Bomb: the interface still the Bomb", 11},
      {"Tag9, Tag5, Tag8", 9},
      {"", 5},
      {"", 8},
      {"the Bomb marked: still there until the frame ends", -1, true},
      {"the Bomb gone: the interface is now the Brick", -1, false, true},
      {"a second Tag0", 0},
      {"the first Tag0 destroyed: the second answers", -1, true, true},
      {"a Bomb again", 10},
      {"the Brick destroyed", -1, true, true},
      {"every component destroyed in one frame", -1, true},
      {"", -1, true},
      {"", -1, true},
      {"", -1, true},
      {"", -1, true},
      {"", -1, false, true},
      {"a Tag2 on the bare object", 2},
      {"a Tag1 and a Tag9", 1},
      {"", 9},
      {"a Bomb at the end", 10},
  };
  // Each run remembers a different window of as many types as the object keeps, then changes the
  // object and asks that window first: every answer it still remembers must have been forgotten.
  const size_t n = askers.size(), window = 8;
  for (size_t offset = 0; offset < n; ++offset) {
    SCOPED_TRACE("window from " + askers[offset].name);
    go = GameObject::Create("subject");
    std::vector<Component*> marked;
    int round = 0;
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string("step: ") + s.what + " (" + std::to_string(round++) + ")");
      for (size_t j = 0; j < window; ++j) askers[(offset + j) % n].get(go);
      if (s.add >= 0) add(s.add);
      if (s.destroy) {
        // Marked components stay until the frame ends: destroy the first one not yet marked.
        for (auto& c : go->components())
          if (!c->destroyed() && std::find(marked.begin(), marked.end(), c.get()) == marked.end()) {
            Destroy(c.get());
            marked.push_back(c.get());
            break;
          }
      }
      if (s.frame) {
        engine.Frame(0);
        marked.clear();
      }
      for (size_t j = 0; j < window; ++j) {
        const Asker& a = askers[(offset + j) % n];
        EXPECT_EQ(a.get(go), a.expect(go)) << a.name << " remembered";
      }
      // Then every type twice: answers pushed out and asked again.
      for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
          const Asker& a = askers[(offset + i) % n];
          EXPECT_EQ(a.get(go), a.expect(go)) << a.name << " pass " << pass;
        }
    }
    // The interface's answer is the interface's own address, usable as one.
    Bomb* bomb = go->GetComponent<Bomb>();
    ASSERT_TRUE(bomb);
    Hittable* h = go->GetComponent<Hittable>();
    EXPECT_EQ(h, static_cast<Hittable*>(bomb));
    EXPECT_EQ(h->Hit(), 2);
    Destroy(go);
    engine.Frame(0);
  }
}

struct Marker : Component {};

// Searches up and down the hierarchy ask each object on the way and so fill their memories.
TEST_F(ComponentLookupTest, ParentAndChildrenSearchesAfterChanges) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  GameObject* other = GameObject::Create("other");
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  Marker* top = root->AddComponent<Marker>();
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), top);
  EXPECT_EQ(mid->GetComponentInParent<Marker>(), top);
  Marker* low = leaf->AddComponent<Marker>();
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), low);
  EXPECT_EQ(mid->GetComponentInChildren<Marker>(), low);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), top);
  Destroy(top);
  engine.Frame(0);
  EXPECT_EQ(mid->GetComponentInParent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), low);
  Marker* away = other->AddComponent<Marker>();
  mid->transform()->SetParent(other->transform());
  EXPECT_EQ(mid->GetComponentInParent<Marker>(), away);
  Destroy(low);
  engine.Frame(0);
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), away);
  EXPECT_EQ(other->GetComponentsInChildren<Marker>(), std::vector<Marker*>{away});
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
}

// While an object is destroyed, each component's OnDestroy sees the components destroyed before it
// as gone, whether or not their lookup was remembered before.
struct Watcher : Component {
  std::vector<const void*>* seen;
  explicit Watcher(std::vector<const void*>* s) : seen(s) {}
  void OnDestroy() override { seen->push_back(gameObject()->GetComponent<Marker>()); }
};

TEST_F(ComponentLookupTest, OnDestroySeesEarlierComponentsGone) {
  for (bool askedBefore : {false, true}) {
    SCOPED_TRACE(askedBefore ? "asked before" : "never asked");
    std::vector<const void*> seen;
    GameObject* go = GameObject::Create("dying");
    go->AddComponent<Marker>();
    go->AddComponent<Watcher>(&seen);
    if (askedBefore) {
      EXPECT_TRUE(go->GetComponent<Marker>());
    }
    Destroy(go);
    engine.Frame(0);
    EXPECT_EQ(seen, std::vector<const void*>{nullptr});
  }
}

}  // namespace
