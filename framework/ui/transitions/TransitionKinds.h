#pragma once

namespace platform {
class SceneComponentKinds;
}

namespace core {

// The transition handlers and the button that drives them, as template kinds.
void RegisterTransitionKinds(platform::SceneComponentKinds& kinds);

}  // namespace core
