#pragma once

// A portal's side of its pair: balls go in at the entry and come out at the exit.
enum class PortalType : int { In = 0, Out = 1 };
