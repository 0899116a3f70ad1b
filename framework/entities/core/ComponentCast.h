#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "framework/entities/core/Component.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

// The component as a T: nothing stays nothing, another class is an invalid cast.
template <class T>
std::shared_ptr<T> ComponentCast(const ComponentPtr& component) {
  if (!component) return nullptr;
  const Component& stored = *component;
  if constexpr (std::is_final_v<T>) {
    // The exact class needs no search through the hierarchy; typed accessors ask this all the time.
    if (typeid(stored) == typeid(T)) return std::static_pointer_cast<T>(component);
  }
  auto typed = std::dynamic_pointer_cast<T>(component);
  if (!typed) {
    throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                     platform::TypeName(typeid(stored)), platform::TypeNameOf<T>()));
  }
  return typed;
}

}  // namespace core
