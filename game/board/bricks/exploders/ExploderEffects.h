#pragma once

// The effects of the exploding bricks, each under the name the bricks show it by: the bomb blast,
// the firecracker sparks, the thunder bolt, the plane and its landing blast, the ice bomb's burst.
namespace ExploderEffects {
void Register();
}
