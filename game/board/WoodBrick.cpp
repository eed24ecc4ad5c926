/*
 * ApplyLook is empty, so applying the look leaves the brick unchanged.
 */
#include "game/board/WoodBrick.h"

void WoodBrick::ApplyLook() {}
