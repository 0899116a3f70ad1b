#pragma once

namespace platform {
class SceneComponentKinds;
}

namespace core {

// The animated and utility elements' template kinds.
void RegisterWidgetKinds(platform::SceneComponentKinds& kinds);

}  // namespace core
