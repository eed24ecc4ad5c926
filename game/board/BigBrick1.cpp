/*
 * An empty ApplyLook: calling it changes neither tint nor shape here.
 */
#include "game/board/BigBrick1.h"

void BigBrick1::ApplyLook() {}
