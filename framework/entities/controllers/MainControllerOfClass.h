#pragma once

#include <memory>
#include <typeinfo>

#include "framework/entities/controllers/IMainController.h"

namespace core {

class Entity;

// Logs "Главный контроллер для {entity} не является типом {expected} , он является типом {actual}".
void LogMainControllerOfOtherClass(const Entity& entity, const std::type_info& expected, const IMainController& actual);

// The entity's main controller as a T: nothing stays nothing; another class is logged and gives nothing,
// the controller staying linked.
template <class T>
std::shared_ptr<T> MainControllerOfClass(const Entity& entity, const MainControllerPtr& controller) {
  if (!controller) return nullptr;
  if (auto typed = std::dynamic_pointer_cast<T>(controller)) return typed;
  LogMainControllerOfOtherClass(entity, typeid(T), *controller);
  return nullptr;
}

}  // namespace core
