/*
 * Passes the component's own scene object to the scene system's KeepAcrossLoads on creation.
 */
#include "framework/services/startup/KeepAcrossLoadsBehaviour.h"

#include "platform/engine/Engine.h"

namespace core {

void KeepAcrossLoadsBehaviour::OnCreated() { platform::Engine::Current().Scenes().KeepAcrossLoads(GetSceneObject()); }

}  // namespace core
