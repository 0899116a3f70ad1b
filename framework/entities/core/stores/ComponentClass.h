#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/entities/core/Component.h"

namespace core {

// A component class given as a type argument, carried through the virtual operations of the
// component store layouts, which cannot be templates.
class ComponentClass {
 public:
  template <class T>
  static ComponentClass Of() {
    static_assert(std::is_base_of_v<Component, T>, "a component class derives from Component");
    return ComponentClass(typeid(T), [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
  }

  std::type_index Type() const { return *type_; }
  // The class itself or a class derived from it.
  bool IsInstance(const Component& component) const { return isInstance_(component); }
  // The class itself, not a class derived from it.
  bool IsExactly(const Component& component) const { return typeid(component) == *type_; }
  // The alias the class is registered under; InvalidOperationException for a class without one.
  TypeAlias StrictAlias() const;

 private:
  ComponentClass(const std::type_info& type, bool (*isInstance)(const Component&)) : type_(&type), isInstance_(isInstance) {}

  const std::type_info* type_;
  bool (*isInstance_)(const Component&);
};

}  // namespace core
