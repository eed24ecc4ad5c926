#pragma once
// The outside pieces the board builds on (level data, event bus, tweens, colliders, renderers, pool,
// timer, random source), gathered in one place.
#include "game/board/shim/ShimEvents.h"
#include "game/board/shim/ShimFramework.h"
#include "game/board/shim/ShimLevel.h"
#include "game/board/shim/ShimPalette.h"
#include "game/board/shim/ShimPhysics.h"
#include "game/board/shim/ShimRender.h"
#include "game/board/shim/ShimTween.h"

using Collider2D = shim::Collider2D;
using BoxCollider2D = shim::BoxCollider2D;
using PolygonCollider2D = shim::PolygonCollider2D;
using TextRenderer = shim::TextRenderer;
using BoardRenderer = shim::Renderer;

inline shim::GameRandom& BoardRandom() { return shim::GameRandom::Instance(); }
inline shim::ObjectPool& BrickPool() { return shim::ObjectPool::Instance(); }
inline EventDispatcher& BoardEvents() { return Reg::Events(); }
