#pragma once

namespace eng {
class Application;
}

// A still board that shows the look of the game's pieces until the real game scene exists.
void BuildDemoScene(eng::Application& app);
