#pragma once
#include "engine/render/SpriteRenderer.h"
#include "game/ui/anim/FramePlayer.h"
#include "game/ui/anim/SpriteLook.h"

// Plays drawn frames on a sprite, fps frames a second (see FramePlayer).
class FrameAnimation : public FramePlayer<SpriteLook, eng::SpriteRenderer> {};
