#include "game/board/bricks/shaped/IceBrick.h"

#include <algorithm>

#include "game/board/BrickAnim.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/IBoardGame.h"

namespace {
// Crack lines on the cover: centre, size, turn (degrees). One more shows for each quarter of the
// cover's life that is gone.
struct Crack {
  eng::Vec2 c, size;
  float turn;
};
const Crack kCracks[] = {
    {{-0.14f, 0.12f}, {0.4f, 0.05f}, 35.f},
    {{0.15f, -0.1f}, {0.36f, 0.05f}, -50.f},
    {{-0.08f, -0.22f}, {0.32f, 0.045f}, 10.f},
    {{0.2f, 0.2f}, {0.28f, 0.045f}, 75.f},
};
}  // namespace

void IceBrick::InitInfo(const BrickData& info) {
  mustDie = false;
  orginLife = info.life;
  isHasCover = true;
  BrickBase::InitInfo(info);
  _injureResult = InjureResult{false};
  ShowCover();
  if (!guiding && Game().NeedBrickGuide(kIceGuide)) {
    guiding = transform();
    Timer::Schedule(kGuideDelay, [this] {
      if (guiding == transform() && state != EState::Die)
        Game().ShowBrickGuide(kIceGuide, "Break the ice to kill the zombies.", transform()->position());
    }, this);
  }
}

std::optional<InjureResult> IceBrick::Injured(const DamageInfo& info) {
  if (state == EState::Die || Factions() == BrickFactions::Prop) return _injureResult;
  const int before = life;
  life -= info.Attck;
  if (before == info.Attck && isHasCover) {
    // The cover breaks; the ice under it starts again from the first life.
    isHasCover = false;
    life = orginLife;
    ShowCover();
  }
  ResolveHit(info);
  return _injureResult;
}

std::shared_ptr<BrickBase::Memento> IceBrick::CreateMemento() {
  auto m = NewMemento<IceMemento>();
  m->isHasCover = isHasCover;
  m->orginLife = orginLife;
  return m;
}

void IceBrick::ReturnMemento(const Memento& memento) {
  BrickBase::ReturnMemento(memento);
  if (auto* ice = dynamic_cast<const IceMemento*>(&memento)) {
    isHasCover = ice->isHasCover;
    orginLife = ice->orginLife;
  }
  ShowCover();
  ChangeUI();
}

void IceBrick::Dispose() {
  if (guiding == transform()) {
    guiding = nullptr;
    Game().CloseBrickGuide(kIceGuide);
  }
  BrickBase::Dispose();
}

void IceBrick::OnDestroy() {
  if (guiding == transform()) guiding = nullptr;
  BrickBase::OnDestroy();
}

void IceBrick::ChangeUI() {
  BrickBase::ChangeUI();
  // The cover cracks as it weakens: one line per quarter of its life gone.
  int shown = 0;
  if (isHasCover && orginLife > 0) {
    long long gone = static_cast<long long>(orginLife) - std::max(life, 0);
    shown = static_cast<int>(std::clamp<long long>(gone * 4 / orginLife, 0, 4));
  }
  for (int i = 0; i < static_cast<int>(cracks_.size()); ++i) cracks_[i]->SetEnabled(i < shown);
}

void IceBrick::ShowCover() {
  for (auto* s : iceSprites) s->SetEnabled(isHasCover);
  ChangeUI();
}

void IceBrick::BuildLook() {
  BrickBase::BuildLook();
  // The ice itself: translucent, with a white highlight in its top-left corner.
  BrickPainter::Quad(*brickRender, Body(), {-0.27f, 0.3f}, {0.2f, 0.07f}, Palette::IceHighlight);
  BrickPainter::Quad(*brickRender, Body(), {-0.33f, 0.22f}, {0.07f, 0.17f}, Palette::IceHighlight);
  // The cover: a frosted layer over the ice, with its cracks on top.
  auto* cover = BrickPainter::Body(*brickRender, Body(), Palette::IceCover, {0.8f, 0.8f});
  cover->cornerRadius = 0.12f;
  iceSprites = {cover};
  iceSprites.push_back(BrickPainter::Quad(*brickRender, Body(), {0.2f, 0.26f}, {0.14f, 0.05f}, Palette::IceHighlight));
  for (const Crack& k : kCracks) {
    eng::GameObject* line = eng::GameObject::Create("Crack", Body()->transform());
    line->transform()->SetLocalPosition(eng::Vec3{k.c, 0});
    line->transform()->SetLocalRotation(k.turn);
    auto* s = BrickPainter::Quad(*brickRender, line, {0, 0}, k.size, Palette::IceCrack);
    cracks_.push_back(s);
    iceSprites.push_back(s);
  }
}

void IceBrick::ApplyLook() { brickRender->SetTint(bodyShape, Palette::Ice); }
