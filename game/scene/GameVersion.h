#pragma once

// The game's version, as `brickball --version` and `brickball sim --version` print it.
inline constexpr const char* kGameVersion = "0.1.0";
