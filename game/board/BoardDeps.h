#pragma once
// The outside pieces the board builds on (level data, event bus, tweens, colliders, renderers, pool,
// timer, random source, effects, palette), gathered in one place.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/board/level/BrickColor.h"
#include "game/board/level/BrickData.h"
#include "game/board/level/BrickType.h"
#include "game/board/level/Goal.h"
#include "game/board/level/GoalCollectionInfo.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/board/level/TriangleTileInfo.h"
#include "game/flow/AppEvent.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/EventListener.h"
#include "game/flow/Reg.h"
#include "game/framework/EnumInfo.h"
#include "game/framework/GameRandom.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/Palette.h"
#include "game/framework/Timer.h"

class BrickBase;
using BrickPool = ObjectPool<BrickBase>;
