/*
 * Reaches the scene object through the entity's bindings, giving null without an entity, and
 * refuses configuration.
 */
#include "framework/entities/controllers/EntityLogic.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/SimpleTypeName.h"
#include "platform/core/Exceptions.h"

namespace core {

SceneObjectPtr EntityLogic::SceneObject() { return e ? EntityBindingsUtility::SceneObject(*e) : nullptr; }

std::string EntityLogic::ToString() const { return SimpleTypeName(typeid(*this)); }

void EntityLogic::Configure(const EntityPtr&) {
  // ToString gives the run-time class, so the message tells which logic was asked.
  throw platform::NotImplementedException(ToString() + " is not configured from an entity");
}

}  // namespace core
