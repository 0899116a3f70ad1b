#pragma once

namespace platform {
class SceneComponentKinds;
}

namespace core {

// The pointer triggers, as template kinds.
void RegisterTriggerKinds(platform::SceneComponentKinds& kinds);

}  // namespace core
