#pragma once

namespace platform {
class SceneComponentKinds;
}

namespace core {

// The radio buttons, their groups and the on/off button, as template kinds.
void RegisterSelectionKinds(platform::SceneComponentKinds& kinds);

}  // namespace core
