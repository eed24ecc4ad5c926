#pragma once
#include "engine/ui/Image.h"
#include "game/ui/anim/FramePlayer.h"
#include "game/ui/anim/ImageLook.h"

// FrameAnimation's twin for a UI image.
class ImageFrame : public FramePlayer<ImageLook, eng::Image> {};
