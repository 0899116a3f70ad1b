/*
 * Reports a main controller of an unexpected class. typeid on a polymorphic reference gives the
 * object's run-time class, so the log names the concrete controller, not IMainController.
 */
#include "framework/entities/controllers/MainControllerOfClass.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/SimpleTypeName.h"
#include "platform/core/Log.h"

namespace core {

void LogMainControllerOfOtherClass(const Entity& entity, const std::type_info& expected, const IMainController& actual) {
  platform::Log::Error("Главный контроллер для " + entity.ToString() + " не является типом " + SimpleTypeName(expected) +
                       " , он является типом " + SimpleTypeName(typeid(actual)));
}

}  // namespace core
