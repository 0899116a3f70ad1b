#pragma once

namespace platform {
class SceneComponentKinds;
}

namespace core {

// The screen manager's template kinds and its buttons.
void RegisterScreenKinds(platform::SceneComponentKinds& kinds);

}  // namespace core
