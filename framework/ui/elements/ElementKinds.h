#pragma once

namespace platform {
class SceneComponentKinds;
}

namespace core {

// The element model's template kinds.
void RegisterElementKinds(platform::SceneComponentKinds& kinds);

}  // namespace core
