/*
 * Checks the order of component callbacks and what happens to objects when they are deactivated,
 * destroyed or given a new parent. Probe components write each callback to one shared log, and the
 * tests compare that log with an exact sequence after a change or a frame. Clearing the log
 * between steps limits a comparison to what happened since. The last test uses no log and checks
 * transform arithmetic instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace eng;

namespace {

// Shared by all probes, so entries from several objects would appear in call order. The fixture
// empties it before each test.
std::vector<std::string> gLog;

struct Probe : Component {
  std::string tag;
  // The tag is set in the constructor because Awake and OnEnable already log it during
  // AddComponent.
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void Awake() override { gLog.push_back(tag + ":Awake"); }
  void OnEnable() override { gLog.push_back(tag + ":OnEnable"); }
  void Start() override { gLog.push_back(tag + ":Start"); }
  void FixedUpdate() override { gLog.push_back(tag + ":FixedUpdate"); }
  void Update() override { gLog.push_back(tag + ":Update"); }
  void LateUpdate() override { gLog.push_back(tag + ":LateUpdate"); }
  void OnDisable() override { gLog.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { gLog.push_back(tag + ":OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, OrderOverOneFrameAndDestroyAtFrameEnd) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Probe>("a");
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  gLog.clear();
  engine.Frame(0.02f);  // exactly one fixed step
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
  gLog.clear();
  // Taken before Destroy because the raw pointer dangles once the frame has removed the object;
  // only the weak one can be tested afterwards.
  Weak<GameObject> weak(go);
  Destroy(go);
  EXPECT_TRUE(weak);  // still there until the end of the frame
  // A frame of zero length runs no fixed step, so FixedUpdate is missing below. The object marked
  // for destruction still gets its Update and LateUpdate before OnDisable and OnDestroy.
  engine.Frame(0.0f);
  EXPECT_FALSE(weak);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("p");
  parent->SetActive(false);
  // The child is never deactivated itself; it is inactive only through its parent, and that alone
  // must hold back Awake and OnEnable.
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Probe>("c");
  EXPECT_TRUE(gLog.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  gLog.clear();
  // Deactivating again gives OnDisable alone, as the child still exists.
  parent->SetActive(false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c:OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartsWhenEnabled) {
  GameObject* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>("a");
  p->SetEnabled(false);
  // Drops the callbacks from adding and disabling the probe, so an empty log after the frame
  // proves that neither Start nor an update ran.
  gLog.clear();
  engine.Frame(0.0f);
  EXPECT_TRUE(gLog.empty());
  p->SetEnabled(true);
  engine.Frame(0.0f);
  // Awake is absent because it ran when the component was added. Start was still owed and comes in
  // the first frame with the component enabled, ahead of Update.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Probe>("c");
  Weak<GameObject> wc(child);
  Destroy(parent);
  engine.Frame(0.0f);
  EXPECT_FALSE(wc);
  // Only the parent was passed to Destroy, so a count of zero shows that both objects left the
  // scene.
  EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST(TransformTest, ReparentKeepsWorldOrLocal) {
  // GameObject::Create takes no engine argument, so this test, which has no fixture, keeps an
  // engine of its own alive throughout.
  Engine engine;
  GameObject* a = GameObject::Create("a");
  a->transform()->SetLocalPosition({10, 0});
  a->transform()->SetLocalRotation(90);
  a->transform()->SetLocalScale(2);
  GameObject* b = GameObject::Create("b");
  b->transform()->SetPosition({10, 2});
  b->transform()->SetParent(a->transform(), true);
  EXPECT_NEAR(b->transform()->position().x, 10, 1e-5);
  EXPECT_NEAR(b->transform()->position().y, 2, 1e-5);
  EXPECT_NEAR(b->transform()->localPosition().x, 1, 1e-5);  // (0, 2) rotated back by 90° and halved
  EXPECT_NEAR(b->transform()->localPosition().y, 0, 1e-5);
  // A world scale of 1 under a parent scaled by 2 needs a local scale of 1 / 2.
  EXPECT_NEAR(b->transform()->localScale().x, 0.5, 1e-5);
  GameObject* c = GameObject::Create("c");
  c->transform()->SetLocalPosition({1, 0});
  // With false the local values stay and the world position changes: (1, 0) doubles to (2, 0),
  // turns by 90° to (0, 2), and the parent's (10, 0) makes it (10, 2).
  c->transform()->SetParent(a->transform(), false);
  EXPECT_NEAR(c->transform()->position().x, 10, 1e-5);
  EXPECT_NEAR(c->transform()->position().y, 2, 1e-5);
}

}  // namespace
