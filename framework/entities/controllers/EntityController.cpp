/*
 * Reaches the scene object through the entity's bindings and gives the run-time class name;
 * without an entity the object is null.
 */
#include "framework/entities/controllers/EntityController.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/SimpleTypeName.h"

namespace core {

SceneObjectPtr EntityController::SceneObject() { return e ? EntityBindingsUtility::SceneObject(*e) : nullptr; }

std::string EntityController::ToString() const { return SimpleTypeName(typeid(*this)); }

}  // namespace core
