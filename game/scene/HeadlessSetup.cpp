/*
 * Puts the null renderer and scripted input into the engine, then gives the overlay folder to the
 * text resources, which are reached statically, not through the engine.
 */
#include "game/scene/HeadlessSetup.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "game/framework/GameResources.h"

void HeadlessSetup::Install(eng::Engine& engine, const std::string& assetsOverlay, bool draw) {
  eng::Renderer::Install(engine, std::make_shared<eng::NullRenderer>())->drawing = draw;
  eng::Input::Install(engine);
  GameResources::Text().SetOverlay(assetsOverlay);
}
