#pragma once
#include "game/meta/guide/GuidePerformer.h"
