/*
 * A firecracker shows its sparks when it starts to die, and shoots its arrows and kills along its
 * lines once the death animation is over. The kinds answer just two questions, column and row, and
 * those answers steer the arrows, the targets and the drawing alike.
 */
#include "game/board/bricks/exploders/FirecrackerBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/bricks/exploders/ExploderTargets.h"

// The state is tested before the base call, so a second OnDie on a dying brick does not show the
// sparks again.
void FirecrackerBrick::OnDie() {
  if (state != EState::Die) GameEffectManager::Instance().ShowEffect("FirecrackerDieEffect", transform()->position(), 1.0f);
  ExploderBrick::OnDie();
}

std::vector<FirecrackerBrick::ArrowDirector> FirecrackerBrick::Arrows() const {
  std::vector<ArrowDirector> dirs;
  if (FiresColumn()) dirs.insert(dirs.end(), {ArrowDirector::Top, ArrowDirector::Bottom});
  if (FiresRow()) dirs.insert(dirs.end(), {ArrowDirector::Left, ArrowDirector::Right});
  return dirs;
}

// AfterDie has already sent this brick back to the pool, so the arrows hang from the board, not
// from the brick. The kills do not wait for the arrows to arrive.
void FirecrackerBrick::BombOther() {
  if (!zone) return;
  eng::Transform* board = zone->transform();
  // The animation becomes a child of the board, so the brick's world position is converted to the
  // board's space.
  eng::Vec2 local = board->InverseTransformPoint(eng::Vec2(transform()->position()));
  SpecialBombAni* ani = SpecialBombAni::Make(board, {local.x, local.y, 0}, Arrows());
  // The arrows are built in cell units; scaling their parent before StartAni gives them the
  // board's cell size.
  ani->gameObject()->transform()->SetLocalScale(zone->CellSize());
  ani->StartAni();
  std::vector<BrickBase*> targets;
  // Both lines go into one list without repeats, since a big brick can cover cells of the row and
  // of the column.
  if (FiresColumn()) targets = ExploderTargets::Column(*zone, *this);
  if (FiresRow())
    for (BrickBase* b : ExploderTargets::Row(*zone, *this))
      if (std::find(targets.begin(), targets.end(), b) == targets.end()) targets.push_back(b);
  ExploderTargets::KillAll(targets);
}

void FirecrackerBrick::BuildLook() {
  BrickBase::BuildLook();
  // A red tube with gold bands along each line it fires, an arrow tip at each end.
  eng::GameObject* body = Body();
  // Draws one tube centred on the cell; a firecracker with both lines gets two that cross.
  auto tube = [&](bool vertical) {
    eng::Vec2 along = vertical ? eng::Vec2{0, 1} : eng::Vec2{1, 0};
    eng::Vec2 size = vertical ? eng::Vec2{0.2f, 0.56f} : eng::Vec2{0.56f, 0.2f};
    BrickPainter::Quad(*brickRender, body, {0, 0}, size, Palette::FirecrackerTube);
    for (float k : {-0.17f, 0.17f}) {
      eng::Vec2 band = vertical ? eng::Vec2{0.22f, 0.05f} : eng::Vec2{0.05f, 0.22f};
      BrickPainter::Quad(*brickRender, body, along * k, band, Palette::Gold);
    }
    for (float k : {-1.f, 1.f}) {
      // Arrow tips: a wide short bar and a narrow one past it read as a point at this size.
      eng::Vec2 wide = vertical ? eng::Vec2{0.2f, 0.05f} : eng::Vec2{0.05f, 0.2f};
      eng::Vec2 thin = vertical ? eng::Vec2{0.09f, 0.05f} : eng::Vec2{0.05f, 0.09f};
      // The tube ends 0.28 from the centre, so bars at 0.33 and 0.38 lie just beyond it, the
      // narrow one outermost.
      BrickPainter::Quad(*brickRender, body, along * (0.33f * k), wide, Palette::ArrowHead);
      BrickPainter::Quad(*brickRender, body, along * (0.38f * k), thin, Palette::ArrowHead);
    }
  };
  if (FiresColumn()) tube(true);
  if (FiresRow()) tube(false);
  if (lifeText) BrickPainter::StyleNumber(*lifeText, BrickPainter::kNumberHeight * 0.8f);
}
