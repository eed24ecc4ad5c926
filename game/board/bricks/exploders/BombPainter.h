#pragma once
#include "engine/core/Math.h"

class BrickRender;
namespace eng {
class GameObject;
}

// The bomb drawn on the bomb and the bomb monster: a round black bomb with a shine, a cap and a
// lit fuse, in cell units around centre.
namespace BombPainter {
void Draw(BrickRender& render, eng::GameObject* on, eng::Vec2 centre, float size);
}
