/*
 * Bridges the engine's start callback to App::Initialize, keeping no state of its own.
 */
#include "game/spine/startup/AppInitializer.h"

#include "game/spine/App.h"

namespace project {

void AppInitializer::OnStarted() { App::Initialize(); }

}  // namespace project
