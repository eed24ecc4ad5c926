#pragma once
#include "game/framework/list/ListCellContainer.h"

// The place of one level in the level list.
class LevelListContainer : public ListCellContainer {};
