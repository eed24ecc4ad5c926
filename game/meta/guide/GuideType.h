#pragma once
#include <cstdint>

// How a brick guide is presented. Every brick guide the game makes is a Popup.
enum class GuideType : int32_t { Text = 0, Popup = 1 };
