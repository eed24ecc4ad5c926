#pragma once

// What a brick is to the game: who may damage it, whether it walks down, whether it shows its life.
//   Brick:       damaged by balls and effects, moves down, shows its life
//   Prop:        not damaged, stays put, no number
//   Consumables: not damaged, moves down, no number
//   Obstacle:    not damaged, stays put, no number
enum class BrickFactions : int { Brick = 0, Prop = 1, Consumables = 2, Obstacle = 3 };
