#pragma once

#include <memory>

#include <fmt/format.h>

#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

// The controller as a T: nothing stays nothing, another class is an invalid cast.
template <class T, class U>
std::shared_ptr<T> ControllerCast(const std::shared_ptr<U>& controller) {
  if (!controller) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(controller);
  if (!typed) {
    const auto& object = *controller;
    throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                     platform::TypeName(typeid(object)), platform::TypeNameOf<T>()));
  }
  return typed;
}

}  // namespace core
