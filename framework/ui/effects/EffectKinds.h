#pragma once

namespace platform {
class SceneComponentKinds;
}

namespace core {

// The world effects, their manager and their helpers, as template kinds.
void RegisterEffectKinds(platform::SceneComponentKinds& kinds);

}  // namespace core
