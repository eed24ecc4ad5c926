/*
 * Runs a zombie that changes between standing out and being dug in at the end of a turn. The
 * inGround flag drives it: OnBallsDown flips it, CanBeAttack and Injured refuse while it is set,
 * and the memento carries it through an undo. ShowGround derives the number, mound and body pose
 * from the flag, so the flag has to be set before that call.
 */
#include "game/board/bricks/monsters/BurrowBrickMonster.h"

#include "game/board/BrickAnim.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/cannon/ECharacterState.h"

namespace {
// Dug in, the helmet and the eyes still peek over the mound.
constexpr float kSunkY = -0.2f;
// A point at height y on the body ends up at 0.45 * y - 0.2. The helmet's centre goes from 0.38 to
// about -0.03, still above the mound's top edge at -0.31 + 0.17 = -0.14.
constexpr float kSunkScaleY = 0.45f;
}  // namespace

void BurrowBrickMonster::Awake() {
  ZombieBrick::Awake();
  // It drives its idle blend itself.
  if (anim) anim->RandomIdle = false;
}

void BurrowBrickMonster::InitInfo(const BrickData& info) {
  ZombieBrick::InitInfo(info);
  inGround = false;
  if (anim) anim->OnEnterIdle(0);
  ShowGround(false);
}

bool BurrowBrickMonster::CanBeAttack() { return !inGround && ZombieBrick::CanBeAttack(); }

std::optional<InjureResult> BurrowBrickMonster::Injured(const DamageInfo& info) {
  // Life is tested besides the state, since the subtraction below can take it past zero: 2 less 5
  // leaves -3.
  if (state == EState::Die || inGround || life <= 0) return _injureResult;
  // Any ball hurts it, whatever the colours.
  life -= info.Attck;
  ResolveHit(info);
  return _injureResult;
}

void BurrowBrickMonster::OnBallsDown(AppEvent& evt) {
  if (state == EState::Die) return;
  // A turn cut short (leaving the game) is no turn for it.
  if (evt.GetValue<ECharacterState>() == ECharacterState::Interrupt) return;
  // InitInfo starts it above ground, so the first full turn end digs it in and the second brings
  // it out.
  inGround = !inGround;
  if (anim) anim->OnEnterIdle(inGround ? 0.f : kOutIdleWeight);
  ShowGround(true);
}

void BurrowBrickMonster::ShowGround(bool animate) {
  SetLifeTextVisible(!inGround && state != EState::Die);
  if (mound_) mound_->SetActive(inGround);
  eng::Transform* body = Body()->transform();
  // Stops a dig still under way, which would otherwise go on pulling the body away from the new
  // pose. It finds the tweens by their target, so the SetTarget calls below are needed.
  if (eng::TweenManager* tm = eng::TweenManager::Find()) tm->Kill(body, false);
  const eng::Vec3 pos{0, inGround ? kSunkY : 0.f, 0};
  const eng::Vec3 scale{1, inGround ? kSunkScaleY : 1.f, 1};
  if (!animate) {
    body->SetLocalPosition(pos);
    body->SetLocalScale(scale);
    return;
  }
  // InBack draws back slightly before the body sinks; OutBack overshoots a little before it
  // settles on the way up.
  eng::DOLocalMove(body, pos, kDigTime).SetEase(inGround ? eng::Ease::InBack : eng::Ease::OutBack).SetTarget(body);
  eng::DOScale(body, scale, kDigTime).SetEase(inGround ? eng::Ease::InBack : eng::Ease::OutBack).SetTarget(body);
}

std::shared_ptr<BrickBase::Memento> BurrowBrickMonster::CreateMemento() {
  auto m = NewMemento<BurrowMemento>();
  m->inGround = inGround;
  return m;
}

void BurrowBrickMonster::ReturnMemento(const Memento& memento) {
  ZombieBrick::ReturnMemento(memento);
  // A memento of another type leaves the flag as it was.
  if (const auto* m = dynamic_cast<const BurrowMemento*>(&memento)) inGround = m->inGround;
  // Comes last because it reads the restored flag, and snaps to the pose without a dig.
  ShowGround(false);
}

void BurrowBrickMonster::BuildLook() {
  ZombieBrick::BuildLook();
  // A yellow miner's helmet with a lamp on its brim.
  eng::GameObject* body = Body();
  auto* helmet = BrickPainter::Quad(*brickRender, body, {0, 0.38f}, {0.8f, 0.2f}, Palette::BurrowerHelmet);
  helmet->shape = eng::SpriteShape::RoundedRect;
  helmet->cornerRadius = 0.08f;
  BrickPainter::Quad(*brickRender, body, {0, 0.29f}, {0.92f, 0.05f}, Palette::BurrowerHelmet);
  BrickPainter::Circle(*brickRender, body, {0, 0.39f}, 0.15f, Palette::BurrowerLamp);
  // The mound it sinks into, drawn over the body and under the number.
  mound_ = eng::GameObject::Create("Mound", transform());
  BrickPainter::Body(*brickRender, mound_, Palette::Earth, {0.96f, 0.34f})->offset = {0, -0.31f};
  BrickPainter::Circle(*brickRender, mound_, {-0.22f, -0.2f}, 0.1f, Palette::EarthLight);
  BrickPainter::Circle(*brickRender, mound_, {0.18f, -0.26f}, 0.08f, Palette::EarthLight);
  if (brickRender) brickRender->Insert(0, mound_);
  mound_->SetActive(false);
}
