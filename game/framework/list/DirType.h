#pragma once
#include <cstdint>

// The way a recycled list scrolls.
enum class DirType : int32_t { Vertical = 0, Horizontal = 1 };
