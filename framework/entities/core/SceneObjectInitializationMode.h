#pragma once

#include <cstdint>

namespace core {

// How an entity gets its scene object during initialization. Held as 32 bits, saved as one byte.
enum class SceneObjectInitializationMode : std::int32_t {
  // The main controller makes and links the object itself.
  Custom = 0,
  // The entity is linked to an object already placed in the scene.
  LinkToExistingSceneObject = 1,
};

}  // namespace core
