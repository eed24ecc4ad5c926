/*
 * Checks the keyed pool and the single-template pool: a pop hands out a waiting object or builds
 * one from the template, and a push deactivates the object and stores it for the next pop. The
 * pools are static and outlive both the test and the engine whose scene holds their objects, so
 * stale entries must be skipped. The fixture clears the keyed pool on both sides of a test while
 * its engine is alive, and the single-template test clears its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/resources/Templates.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/SimpleObjectPool.h"

using namespace eng;

namespace {
struct Pooled : Component {
  int kind = 0;
};

// The kind tells which template built an object. The optional counter is held by pointer, so it
// has to outlive the factory.
Templates::Factory Maker(int kind, int* built = nullptr) {
  return [kind, built](GameObject* parent) {
    GameObject* go = GameObject::Create("pooled", parent ? parent->transform() : nullptr);
    go->AddComponent<Pooled>()->kind = kind;
    go->transform()->SetLocalScale(2.f);
    if (built) ++*built;
    return go;
  };
}

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { ObjectPool<Pooled>::Clear(true); }
  void TearDown() override { ObjectPool<Pooled>::Clear(true); }
  Engine engine;
};
}  // namespace

TEST_F(ObjectPoolTest, PoolReusesAndGrowsOnDemand) {
  int built = 0;
  ObjectPool<Pooled>::AddObjectPrefab("ball", Maker(1, &built));
  Pooled* a = ObjectPool<Pooled>::PopObject("ball");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(built, 1);
  ObjectPool<Pooled>::PushObject("ball", a);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(ObjectPool<Pooled>::PopObject("ball"), a);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  // a is out, so the pool is empty and has to build a second object.
  Pooled* b = ObjectPool<Pooled>::PopObject("ball");
  EXPECT_NE(b, a);
  EXPECT_EQ(built, 2);
  // Without a template under that name there is nothing to build from, and the pop gives null.
  EXPECT_EQ(ObjectPool<Pooled>::PopObject("nothing"), nullptr);
}

TEST_F(ObjectPoolTest, FirstRegisteredTemplateWins) {
  ObjectPool<Pooled>::AddObjectPrefab("brick", Maker(1));
  ObjectPool<Pooled>::AddObjectPrefab("brick", Maker(2));
  // The second registration under the same name is ignored, so the kind is 1 and not 2.
  EXPECT_EQ(ObjectPool<Pooled>::PopObject("brick")->kind, 1);
  // From the template registry as well; an unknown template name is refused.
  Templates::Register("pool.test.zombie", Maker(3));
  EXPECT_TRUE(ObjectPool<Pooled>::AddObjectPrefab("pool.test.zombie"));
  EXPECT_FALSE(ObjectPool<Pooled>::AddObjectPrefab("pool.test.unknown"));
  EXPECT_EQ(ObjectPool<Pooled>::PopObject("pool.test.zombie")->kind, 3);
  Templates::Unregister("pool.test.zombie");
}

TEST_F(ObjectPoolTest, DoublePushDoesNotHandTheObjectOutTwice) {
  ObjectPool<Pooled>::AddObjectPrefab("ball", Maker(1));
  Pooled* a = ObjectPool<Pooled>::PopObject("ball");
  ObjectPool<Pooled>::PushObject("ball", a);
  // The object is already waiting, so this push changes nothing. A second entry would let two
  // callers hold the same object.
  ObjectPool<Pooled>::PushObject("ball", a);
  EXPECT_EQ(ObjectPool<Pooled>::PooledCount("ball"), 1u);
  Pooled* first = ObjectPool<Pooled>::PopObject("ball");
  Pooled* second = ObjectPool<Pooled>::PopObject("ball");
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);
  // Once out again it may go back.
  ObjectPool<Pooled>::PushObject("ball", a);
  EXPECT_EQ(ObjectPool<Pooled>::PooledCount("ball"), 1u);
  ObjectPool<Pooled>::PushObject("ball", nullptr);
  EXPECT_EQ(ObjectPool<Pooled>::PooledCount("ball"), 1u);
  // Nor into a second pool while it waits in the first; once that pool is cleared it may.
  ObjectPool<Pooled>::PushObject("other", a);
  EXPECT_EQ(ObjectPool<Pooled>::PooledCount("other"), 0u);
  // Clearing a pool also releases its objects from the waiting state, so another pool accepts a
  // afterwards.
  ObjectPool<Pooled>::ClearByName("ball");
  ObjectPool<Pooled>::PushObject("other", a);
  EXPECT_EQ(ObjectPool<Pooled>::PooledCount("other"), 1u);
  ObjectPool<Pooled>::Clear();
  ObjectPool<Pooled>::PushObject("ball", a);
  EXPECT_EQ(ObjectPool<Pooled>::PooledCount("ball"), 1u);
}

TEST_F(ObjectPoolTest, DestroyedPooledObjectsAreSkipped) {
  ObjectPool<Pooled>::AddObjectPrefab("ball", Maker(1));
  Pooled* a = ObjectPool<Pooled>::PopObject("ball");
  Pooled* b = ObjectPool<Pooled>::PopObject("ball");
  ObjectPool<Pooled>::PushObject("ball", a);
  ObjectPool<Pooled>::PushObject("ball", b);
  Destroy(b->gameObject());
  engine.Frame(1 / 60.f);  // gone at the end of the frame
  // b was pushed last but is destroyed by now, so the pop passes over it and returns a.
  EXPECT_EQ(ObjectPool<Pooled>::PopObject("ball"), a);
  ObjectPool<Pooled>::PushObject("ball", a);
  Destroy(a->gameObject());
  engine.Frame(1 / 60.f);
  // The pool's one entry is dead, so the pop drops it and builds a new object, leaving a count of
  // 0.
  Pooled* c = ObjectPool<Pooled>::PopObject("ball");
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->destroyed());
  EXPECT_EQ(ObjectPool<Pooled>::PooledCount("ball"), 0u);
}

TEST_F(ObjectPoolTest, PopUnderParentKeepsLocalTransform) {
  ObjectPool<Pooled>::AddObjectPrefab("ball", Maker(1));
  GameObject* board = GameObject::Create("board");
  board->transform()->SetPosition({10, 5, 0});
  board->transform()->SetLocalScale(3.f);
  Pooled* a = ObjectPool<Pooled>::PopObject("ball");
  a->transform()->SetLocalPosition({1, 1, 0});
  ObjectPool<Pooled>::PushObject("ball", a);
  // The local values stay as they were, so under the board a lands at (10 + 3 × 1, 5 + 3 × 1) =
  // (13, 8) in the world. Keeping the world position would have changed local x to (1 - 10) / 3 =
  // -3.
  Pooled* again = ObjectPool<Pooled>::PopObject("ball", board->transform());
  ASSERT_EQ(again, a);
  EXPECT_EQ(a->transform()->parent(), board->transform());
  EXPECT_EQ(a->transform()->localPosition(), (Vec3{1, 1, 0}));
  EXPECT_EQ(a->transform()->localScale(), (Vec3{2, 2, 2}));
}

TEST_F(ObjectPoolTest, PoolsSurviveAnEngineWithoutDanglingObjects) {
  ObjectPool<Pooled>::AddObjectPrefab("ball", Maker(1));
  {
    // The inner engine is the current one inside this block, so a belongs to its scene and goes
    // away with it. The later pop must build in the outer engine's scene.
    Engine other;
    Pooled* a = ObjectPool<Pooled>::PopObject("ball");
    ObjectPool<Pooled>::PushObject("ball", a);
  }
  Pooled* fresh = ObjectPool<Pooled>::PopObject("ball");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->scene(), &engine.scene());
}

TEST(SimpleObjectPoolTest, SingleTemplatePool) {
  Engine engine;
  SimpleObjectPool<Pooled>::Clear(true);
  EXPECT_EQ(SimpleObjectPool<Pooled>::PopObject(), nullptr);
  SimpleObjectPool<Pooled>::AddObjectPrefab(Maker(7));
  SimpleObjectPool<Pooled>::AddObjectPrefab(nullptr);  // keeps the template
  Pooled* a = SimpleObjectPool<Pooled>::PopObject();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->kind, 7);
  SimpleObjectPool<Pooled>::PushObject(a);
  SimpleObjectPool<Pooled>::PushObject(a);
  EXPECT_EQ(SimpleObjectPool<Pooled>::PopObject(), a);
  // Two pushes stored a once, so this pop builds another object.
  EXPECT_NE(SimpleObjectPool<Pooled>::PopObject(), a);
  SimpleObjectPool<Pooled>::PushObject(a);
  // The weak reference shows that Clear(true) destroys the waiting object, which is gone after the
  // next frame. The template is dropped too.
  Weak<Pooled> weakA(a);
  SimpleObjectPool<Pooled>::Clear(true);
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(weakA);
  EXPECT_FALSE(SimpleObjectPool<Pooled>::HasObjectPrefab());
}
