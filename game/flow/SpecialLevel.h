#pragma once
#include "game/flow/MainLevel.h"

// Levels 5, 15, 25, ...: loaded and revived like main levels; their start dialog differs.
class SpecialLevel : public MainLevel {};
