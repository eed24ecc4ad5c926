#pragma once

// Answers the cannon's questions about what its balls and aiming line touch (a brick at all, an
// ordinary one, dying, dead, passed through) from the bricks themselves. The board installs it while
// it exists.
class BrickProbeLink {
 public:
  static void Install();
  static void Uninstall();
};
