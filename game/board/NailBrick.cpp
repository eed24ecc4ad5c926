/*
 * Leaves ApplyLook empty, so calling it changes nothing on this brick.
 */
#include "game/board/NailBrick.h"

void NailBrick::ApplyLook() {}
