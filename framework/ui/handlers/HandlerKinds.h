#pragma once

namespace platform {
class SceneComponentKinds;
}

namespace core {

// The show and hide handlers' template kinds.
void RegisterHandlerKinds(platform::SceneComponentKinds& kinds);

}  // namespace core
