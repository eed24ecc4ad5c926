#include "game/board/bricks/mechanisms/Portal.h"

#include <algorithm>
#include <iterator>

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/IBoardGame.h"
#include "game/cannon/BallBase.h"
#include "game/framework/SoundHelper.h"

void Portal::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickBase::InitInfo(info);
  isUsed = false;
  nextPortal = nullptr;
  hue_ = -1;
  portalType = PortalType::In;
  _injureResult = InjureResult{false};
  ApplyLook();
}

void Portal::PlayBornAnim() {
  BrickBase::PlayBornAnim();
  // Paired when it takes its cell (a portal held in a lock waits for its release).
  if (!nextPortal) FindPartner();
}

bool Portal::FindPartner() {
  if (!zone) return false;
  std::vector<Portal*> waiting;
  int pairs = 0;
  for (BrickBase* b : zone->GetBricksByType(BrickType::Portal)) {
    auto* p = dynamic_cast<Portal*>(b);
    if (!p || p == this || p->state == EState::Die) continue;
    if (p->portalType == PortalType::Out) ++pairs;
    if (p->portalType == PortalType::In && !p->nextPortal) waiting.push_back(p);
  }
  if (waiting.empty()) return false;
  Portal* entry = waiting[static_cast<size_t>(GameRandom::Range(0, static_cast<int>(waiting.size())))];
  Link(entry, pairs % static_cast<int>(std::size(Palette::PortalPairs)));
  return true;
}

void Portal::Link(Portal* entry, int hue) {
  nextPortal = entry;
  portalType = PortalType::Out;
  _injureResult = InjureResult{true};  // balls pass through an exit
  hue_ = hue;
  entry->nextPortal = this;
  entry->hue_ = hue;
  ApplyLook();
  entry->ApplyLook();
}

std::optional<InjureResult> Portal::Injured(const DamageInfo& info) {
  if (state == EState::Die) return InjureResult{true};
  SoundHelper::MonsterHit();
  BallBase* ball = info.HitObj;
  if (portalType != PortalType::In || !ball) return _injureResult;
  if (!nextPortal) {
    // A lone entry looks again: an entry that arrived waiting may take it as its exit.
    std::vector<Portal*> others;
    if (zone)
      for (BrickBase* b : zone->GetBricksByType(BrickType::Portal))
        if (auto* p = dynamic_cast<Portal*>(b); p && p != this && p->state != EState::Die && !p->nextPortal)
          others.push_back(p);
    if (!others.empty()) {
      Portal* exit = others[static_cast<size_t>(GameRandom::Range(0, static_cast<int>(others.size())))];
      exit->Link(this, 0);
    }
  }
  if (!nextPortal || nextPortal->state == EState::Die) return _injureResult;
  eng::Vec2 dir = ball->CurrentDir();
  Game().RedirectBall(ball, eng::Vec2(nextPortal->transform()->position()), dir);
  // The exit it appears in is not hit at once.
  ball->PortalTarget = nextPortal->gameObject();
  isUsed = nextPortal->isUsed = true;
  if (brickRender) brickRender->Flash();
  if (nextPortal->brickRender) nextPortal->brickRender->Flash();
  return _injureResult;
}

void Portal::OnBallsDown(AppEvent&) {
  if (!isUsed || state == EState::Die) return;
  Portal* partner = nextPortal;
  OnDie();
  if (partner && partner->state != EState::Die) partner->OnDie();
}

void Portal::OnDie() {
  // Used up, not destroyed: no points.
  DieWithoutScore();
}

void Portal::Dispose() {
  if (nextPortal && nextPortal->nextPortal == this) nextPortal->nextPortal = nullptr;
  nextPortal = nullptr;
  isUsed = false;
  BrickBase::Dispose();
}

void Portal::ReturnMemento(const Memento& memento) {
  isUsed = false;  // back as before the shot that used it; it keeps its partner
  BrickBase::ReturnMemento(memento);
}

void Portal::BuildLook() {
  ring_ = BrickPainter::Circle(*brickRender, Body(), {0, 0}, kRingSize, Palette::PortalLone);
  bodyShape = ring_;
  inner_ = BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.6f, Palette::PortalHole);
  core_ = BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.36f, Palette::PortalLone);
}

void Portal::ApplyLook() {
  if (!brickRender || !ring_) return;
  eng::Color hue = hue_ < 0 ? Palette::PortalLone : Palette::PortalPairs[hue_];
  brickRender->SetTint(ring_, hue);
  if (portalType == PortalType::In) {
    // An entry: a dark hole with a thin ring of the pair's colour sinking into it.
    brickRender->SetTint(inner_, Palette::PortalHole);
    brickRender->SetTint(core_, hue.WithAlpha(0.45f));
  } else {
    // An exit: the pair's colour round a bright core.
    brickRender->SetTint(inner_, hue.WithAlpha(0.55f));
    brickRender->SetTint(core_, Palette::PortalCore);
  }
  brickRender->ApplyColours();
}
