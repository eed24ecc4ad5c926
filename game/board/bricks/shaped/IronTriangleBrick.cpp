/*
 * Runs a steel triangle that turns a quarter clockwise per tap and loses no life to hits. Awake
 * makes the halo and decor objects that BuildLook paints into; InitInfo hooks the touch callback
 * and may claim the turning hint. A tap reaches OnMouse, which turns the brick, records the new
 * orientation in data and gives the hint back. The static guiding pointer is shared by these
 * bricks, so one at a time does the teaching.
 */
#include "game/board/bricks/shaped/IronTriangleBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/CommonBrickMouse.h"
#include "game/board/IBoardGame.h"

#include <cmath>

namespace {
// Rivets near the three corners, in the brick's own frame (right angle at bottom-left): the decor
// turns with the brick and its collider.
const eng::Vec2 kRivets[3] = {{-0.3f, -0.3f}, {0.2f, -0.3f}, {-0.3f, 0.2f}};
}  // namespace

// The polygon is what turns with the root and shapes the bounce; the box is a trigger, so it takes
// touches without deflecting anything. Awake finds the child by the name "Touch", so the two
// strings must stay the same.
void IronTriangleBrick::AddColliders(eng::GameObject* root) {
  root->AddComponent<eng::PolygonCollider2D>()->SetPoints(TriangleBrick::ColliderPoints());
  eng::GameObject* touch = eng::GameObject::Create("Touch", root->transform());
  touch->SetLayer(root->layer());
  touch->AddComponent<eng::BoxCollider2D>()->SetTrigger(true);
  touch->AddComponent<CommonBrickMouse>();
}

void IronTriangleBrick::Awake() {
  if (eng::Transform* t = transform()->Find("Touch")) commonBrickMouse = t->gameObject()->GetComponent<CommonBrickMouse>();
  // Drawn above the body, turning with the brick: the hint halo, then the rivets and the turn hint.
  guideRenderer = eng::GameObject::Create("Guide", transform());
  // Both objects must exist before the look is built, because BuildLook paints into them; hence
  // they are made ahead of the base Awake.
  decor_ = eng::GameObject::Create("Decor", transform());
  if (auto* render = GetComponent<BrickRender>()) {
    render->sortingGroups.insert(render->sortingGroups.begin(), {guideRenderer, decor_});
    render->sortingGroupList = render->sortingGroups;
  }
  TriangleBrick::Awake();
  guideRenderer->SetActive(false);
}

// guiding is static and outlives the brick, so it is cleared here before it can point at a
// destroyed transform.
void IronTriangleBrick::OnDestroy() {
  if (guiding == transform()) guiding = nullptr;
  TriangleBrick::OnDestroy();
}

void IronTriangleBrick::InitInfo(const BrickData& info) {
  mustDie = false;
  if (guideRenderer) guideRenderer->SetActive(false);
  TriangleBrick::InitInfo(info);
  // The fixed answer to a hit: Injured shows the effect and returns this without touching life.
  _injureResult = InjureResult{false};
  SetLifeTextVisible(false);
  if (commonBrickMouse) commonBrickMouse->onMouseInputDelegate = [this](std::optional<bool> down) { return OnMouse(down); };
  GuideCheck();
}

// Claims the hint if no other brick holds it and the game still wants it shown. The halo lights at
// once, the text follows after kGuideDelay; the timer checks again because the brick may have been
// tapped or have died in those two seconds.
void IronTriangleBrick::GuideCheck() {
  if (guiding || !Game().NeedBrickGuide(kRotateGuide)) return;
  guiding = transform();
  if (guideRenderer) guideRenderer->SetActive(true);
  Timer::Schedule(kGuideDelay, [this] {
    if (guiding == transform() && state != EState::Die)
      Game().ShowBrickGuide(kRotateGuide, "Tap to turn the triangle.", transform()->position());
  }, this);
}

// Does nothing for a brick that does not hold the hint, so OnMouse and Dispose can call it freely.
// With learnt set the guide is also marked complete; Dispose passes false, so leaving the board
// does not count as learning.
void IronTriangleBrick::ReleaseGuide(bool learnt) {
  if (guiding != transform()) return;
  guiding = nullptr;
  if (guideRenderer) guideRenderer->SetActive(false);
  if (learnt) Game().CompleteBrickGuide(kRotateGuide);
  Game().CloseBrickGuide(kRotateGuide);
}

std::optional<InjureResult> IronTriangleBrick::Injured(const DamageInfo& info) {
  ShowInjuredEffect(info);
  return _injureResult;
}

bool IronTriangleBrick::OnMouse(std::optional<bool> down) {
  if (!Game().IsCharacterIdle() || state == EState::Die) return true;  // balls out: not a tap
  if (!down) return true;
  if (*down) return false;  // the press is the brick's: no aiming
  // A release is the tap. The turn follows the enum order, for example BL (0) to TL (1), and BR
  // (3) wraps to BL (0).
  TriangleType next = SetRotateToNext(triangleTileInfo, 0);
  // The entry must carry the turn too, since TriangleBrick reads the orientation back from it. An
  // entry with no triangle info, which stands for BL, gets a fresh one here.
  if (auto* tri = dynamic_cast<TriangleTileInfo*>(data.interfaceEntity.get())) {
    tri->triangleType = next;
  } else {
    auto info = std::make_unique<TriangleTileInfo>();
    info->triangleType = next;
    data.interfaceEntity = std::move(info);
  }
  ReleaseGuide(true);
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::TRIANGLE_ROTATE);
  return false;
}

void IronTriangleBrick::OnBallsDown(AppEvent&) { OnDie(); }

void IronTriangleBrick::OnDie() {
  // A second call while already dying would score and report the brick twice.
  if (state == EState::Die) return;
  DisableEvent();
  state = EState::Die;
  lastScore = Game().OnBrickDieScore();
  life = 0;
  HandleCollider();
  PlayDieAnimation();
  if (zone) zone->OnBrickDie(this);
}

void IronTriangleBrick::PlayDieAnimation() { LeaveToPool(); }

void IronTriangleBrick::AfterDie() {
  if (zone) zone->RecycleBrick(this);
}

void IronTriangleBrick::Dispose() {
  ReleaseGuide(false);
  if (commonBrickMouse) commonBrickMouse->onMouseInputDelegate = nullptr;
  TriangleBrick::Dispose();
}

void IronTriangleBrick::BuildLook() {
  TriangleBrick::BuildLook();
  // guideRenderer is made together with decor_ in Awake, so this one check covers both.
  if (!decor_) return;
  for (eng::Vec2 p : kRivets) BrickPainter::Circle(*brickRender, decor_, p, 0.085f, Palette::IronRivet);
  // The turn hint: a clockwise arc round the triangle's inner centre, ending in an arrowhead.
  const eng::Vec2 centre{-0.19f, -0.19f};
  const float r = 0.13f;
  // Twelve dots, from 200 down to -20 degrees; the arrowhead sits one step further on, at -40.
  for (float deg = 200.f; deg >= -20.f; deg -= 20.f) {
    float a = deg * eng::kDeg2Rad;
    BrickPainter::Circle(*brickRender, decor_, centre + eng::Vec2{std::cos(a), std::sin(a)} * r, 0.055f, Palette::IronHint);
  }
  const float end = -40.f * eng::kDeg2Rad;
  eng::GameObject* head = eng::GameObject::Create("Arrow", decor_->transform());
  head->transform()->SetLocalPosition(eng::Vec3{centre + eng::Vec2{std::cos(end), std::sin(end)} * r, 0});
  // The right-angle corner leads, along the clockwise tangent (-130 degrees).
  head->transform()->SetLocalRotation(-130.f - 225.f);
  // An unturned bottom-left corner points to 225 degrees. Turned by -130 - 225 = -355, that is 5
  // degrees, it points to 230, the same direction as -130.
  auto* tip = BrickPainter::Triangle(*brickRender, head, eng::TriangleCorner::BottomLeft, Palette::IronHint);
  tip->size = {0.13f, 0.13f};
  tip->topLighten = 0;
  tip->cornerRadius = 0.01f;
  BrickPainter::Circle(*brickRender, guideRenderer, {0, 0}, 1.2f, Palette::GuideHalo);
}

void IronTriangleBrick::ApplyLook() {
  TriangleBrick::ApplyLook();
  // Comes after the base call, which picks the corner but also tints the body with the brick
  // colour.
  brickRender->SetTint(bodyShape, Palette::Iron);
}
