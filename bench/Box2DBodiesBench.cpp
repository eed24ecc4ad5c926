// The usual way to build a game like ours, for comparison with our kinematic balls: every ball a
// dynamic Box2D bullet bouncing off static brick bodies. Only b2World::Step is timed; putting landed
// balls back at the bottom is the game's bookkeeping and stays outside the clock.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchBoard.h"
#include "game/framework/RandomGenerator.h"

namespace {

// Box2D lets two fixtures collide only if each one's mask accepts the other's category. Static
// bodies keep the default mask, which accepts everything, while the ball mask names only
// kWorldCategory, so ball against ball fails the test.
constexpr uint16 kWorldCategory = 0x0001;
constexpr uint16 kBallCategory = 0x0002;

// Notes which balls touched the bottom edge during a step, each once.
class LandingListener : public b2ContactListener {
 public:
  // Runs inside b2World::Step, while the world is locked and bodies may not be moved, so a landing
  // is only noted here and AfterStep acts on it. The bottom may be either fixture of the pair,
  // hence both tests. Contacts with bricks and walls raise the count too.
  void BeginContact(b2Contact* contact) override {
    ++contacts;
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a == bottom) Land(b->GetBody());
    else if (b == bottom) Land(a->GetBody());
  }

  const b2Fixture* bottom = nullptr;
  std::vector<b2Body*> landed;
  // One flag per ball, indexed by ball number. It keeps a ball that begins contact with the bottom
  // twice within a step from entering the landed list twice.
  std::vector<char> isLanded;
  long contacts = 0;

 private:
  void Land(b2Body* body) {
    const auto index = body->GetUserData().pointer;
    // Balls store their index plus one, so 0 can mean "not a ball": ball 0 carries 1 and uses flag
    // 0, ball 99 carries 100 and uses flag 99.
    if (index == 0 || isLanded[index - 1]) return;
    isLanded[index - 1] = 1;
    landed.push_back(body);
  }
};

b2Body* AddStaticBox(b2World& world, float cx, float cy, float halfWidth, float halfHeight) {
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(cx, cy);
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape shape;
  shape.SetAsBox(halfWidth, halfHeight);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.friction = 0.0f;
  fixture.restitution = 1.0f;
  fixture.filter.categoryBits = kWorldCategory;
  body->CreateFixture(&fixture);
  return body;
}

// The world holds a raw pointer to the listener member, so a Scene must stay at one address once
// built.
struct Scene {
  b2World world{b2Vec2(0.0f, 0.0f)};
  LandingListener listener;
  std::vector<b2Body*> balls;
  RandomGenerator random{BenchBoard::kSeed};
  long escaped = 0;

  explicit Scene(int n) {
    using B = BenchBoard;
    for (const B::Box& brick : B::Bricks()) AddStaticBox(world, brick.cx, brick.cy, brick.halfWidth, brick.halfHeight);
    // Each wall's centre lies one half thickness outside the play area, which puts its inner face
    // exactly on the edge: kLeft - 0.25 + 0.25 = kLeft. The extra 2 * kWall of half length makes
    // walls overlap at the top corners and leaves no gap there.
    constexpr float kWall = 0.25f;
    AddStaticBox(world, B::kLeft - kWall, B::kBottom + B::kHeight * 0.5f, kWall, B::kHeight * 0.5f + 2 * kWall);
    AddStaticBox(world, B::kRight + kWall, B::kBottom + B::kHeight * 0.5f, kWall, B::kHeight * 0.5f + 2 * kWall);
    AddStaticBox(world, 0.0f, B::kTop + kWall, B::kWidth * 0.5f + 2 * kWall, kWall);

    b2BodyDef bottomDef;
    // A default body definition gives a static body at the origin, so the edge's local coordinates
    // are also world coordinates.
    b2Body* bottomBody = world.CreateBody(&bottomDef);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(B::kLeft, B::kBottom), b2Vec2(B::kRight, B::kBottom));
    b2FixtureDef bottomFixture;
    bottomFixture.shape = &edge;
    bottomFixture.friction = 0.0f;
    bottomFixture.restitution = 1.0f;
    bottomFixture.filter.categoryBits = kWorldCategory;
    listener.bottom = bottomBody->CreateFixture(&bottomFixture);
    // The flags must be sized before the first step, because Land indexes them without a range
    // check.
    listener.isLanded.assign(n, 0);
    world.SetContactListener(&listener);

    b2CircleShape circle;
    circle.m_radius = B::kBallRadius;
    b2FixtureDef ballFixture;
    ballFixture.shape = &circle;
    ballFixture.density = 1.0f;
    ballFixture.friction = 0.0f;
    ballFixture.restitution = 1.0f;
    ballFixture.filter.categoryBits = kBallCategory;
    ballFixture.filter.maskBits = kWorldCategory;  // balls pass through each other, as ours do
    balls.reserve(n);
    for (int i = 0; i < n; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.bullet = true;
      // Without rotation, friction, gravity or sleep, a ball keeps moving between bounces and no
      // speed turns into spin.
      def.fixedRotation = true;
      def.allowSleep = false;
      def.gravityScale = 0.0f;
      def.position.Set(B::SpawnX(i, n), B::kSpawnY);
      def.linearVelocity = UpwardVelocity();
      def.userData.pointer = static_cast<uintptr_t>(i + 1);
      b2Body* body = world.CreateBody(&def);
      body->CreateFixture(&ballFixture);
      balls.push_back(body);
    }
  }

  // Directions come from the scene's own generator, seeded with kSeed, so they don't depend on
  // other users of random numbers.
  b2Vec2 UpwardVelocity() {
    float dx = 0.0f, dy = 1.0f;
    BenchBoard::UpwardDirection(random, dx, dy);
    return b2Vec2(dx * BenchBoard::kBallSpeed, dy * BenchBoard::kBallSpeed);
  }

  // Call this only between steps: Box2D doesn't allow SetTransform while the world is stepping.
  // The ball keeps its x, clamped to the spawn range, and gets a fresh direction at kBallSpeed.
  void Relaunch(b2Body* ball) {
    ball->SetTransform(b2Vec2(BenchBoard::ClampSpawnX(ball->GetPosition().x), BenchBoard::kSpawnY), 0.0f);
    ball->SetLinearVelocity(UpwardVelocity());
  }

  // Puts landed balls back at the bottom; a ball that got out of the play area counts as escaped.
  void AfterStep() {
    for (b2Body* ball : listener.landed) {
      // The flag has to be lowered here, or Land would ignore every later landing of this ball.
      listener.isLanded[ball->GetUserData().pointer - 1] = 0;
      Relaunch(ball);
    }
    listener.landed.clear();
    using B = BenchBoard;
    for (b2Body* ball : balls) {
      const b2Vec2 p = ball->GetPosition();
      // Positions are ball centres. The lower limit allows one radius of overlap, since a ball
      // touching the bottom edge is a landing and not an escape.
      if (p.x < B::kLeft || p.x > B::kRight || p.y < B::kBottom - B::kBallRadius || p.y > B::kTop) {
        ++escaped;
        Relaunch(ball);
      }
    }
  }

  // The last two arguments are Box2D's velocity and position iterations per step.
  void Step() { world.Step(BenchBoard::kStep, 8, 3); }
};

void BM_Box2DBodiesStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto scene = std::make_unique<Scene>(n);
  // Balls start on one line, so the warm-up spreads them over the board before timing. The counts
  // it gathers are reset below.
  for (int i = 0; i < BenchBoard::kWarmUpSteps; ++i) {
    scene->Step();
    scene->AfterStep();
  }
  scene->listener.contacts = 0;
  scene->escaped = 0;
  long landings = 0;
  double totalNs = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene->Step();
    const auto end = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(end - start).count();
    totalNs += ns;
    // Manual time is given in seconds: 1500 ns is passed as 0.0000015.
    state.SetIterationTime(ns * 1e-9);
    // Read before AfterStep, which empties the list.
    landings += static_cast<long>(scene->listener.landed.size());
    scene->AfterStep();
  }
  double speed = 0.0;
  for (b2Body* ball : scene->balls) speed += ball->GetLinearVelocity().Length();
  using C = benchmark::Counter;
  // kAvgIterations divides by the number of iterations. With 100 balls, 50000 contacts over 1000
  // steps give 50000 / 100 / 1000 = 0.5 contacts per ball and step.
  state.counters["ns_per_step"] = C(totalNs, C::kAvgIterations);
  state.counters["ns_per_ball_step"] = C(totalNs / n, C::kAvgIterations);
  state.counters["contacts_per_ball_step"] = C(static_cast<double>(scene->listener.contacts) / n, C::kAvgIterations);
  state.counters["landings_per_ball_step"] = C(static_cast<double>(landings) / n, C::kAvgIterations);
  // A snapshot after the last step and not an average over the run, so it is not divided by the
  // iterations.
  state.counters["mean_speed"] = speed / n;
  state.counters["escaped"] = static_cast<double>(scene->escaped);
}
BENCHMARK(BM_Box2DBodiesStep)->Arg(100)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
