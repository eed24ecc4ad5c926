#pragma once

// Life state of a brick. Freeze holds it in place (ice, sleep); Die is set the moment it dies.
enum class EState : int { Idle = 0, Freeze = 1, Die = 2 };
