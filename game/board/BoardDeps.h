#pragma once
// The outside pieces the board builds on (level data, event bus, tweens, colliders, renderers, pool,
// timer, random source, effects, palette), gathered in one place.
#include "game/board/shim/ShimEvents.h"
#include "game/board/shim/ShimFramework.h"
#include "game/board/shim/ShimLevel.h"
#include "game/board/shim/ShimPalette.h"
#include "game/board/shim/ShimPhysics.h"
#include "game/board/shim/ShimRender.h"
#include "game/board/shim/ShimTween.h"

class BrickBase;
using BrickPool = ObjectPool<BrickBase>;
