#pragma once
#include <cstdint>

// What a settings switch turns on and off.
enum class OptionType : int32_t { Music = 0, Sound = 1 };
