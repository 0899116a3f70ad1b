#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "framework/entities/core/Component.h"
#include "framework/entities/core/ComponentCast.h"
#include "framework/entities/core/stores/ComponentClass.h"

namespace core {

// A store of components by alias that any of the alternative layouts can stand behind. Entities keep
// their components in ComponentsStructure; these layouts exist to be compared with it.
// A layout that does not offer an operation raises NotImplementedException and changes nothing.
// Absent components are refused (ArgumentException): layouts read a stored component's alias or class.
class IComponentStructure {
 public:
  virtual ~IComponentStructure() = default;

  // A new T made with its parameterless constructor, stored.
  template <class T>
  std::shared_ptr<T> Add() {
    return ComponentCast<T>(AddNew(ComponentClass::Of<T>(), std::make_shared<T>()));
  }
  template <class T>
  std::shared_ptr<T> Add(TypeAlias alias) {
    return ComponentCast<T>(AddNewUnder(ComponentClass::Of<T>(), std::make_shared<T>(), alias));
  }
  ComponentPtr Add(TypeAlias alias, ComponentPtr component);
  // The same as Add(alias, component).
  ComponentPtr AddComponent(ComponentPtr component, TypeAlias alias);
  // A new instance of the alias's class made by the registry, stored under the alias. Nothing for an
  // alias the registry does not know; InvalidCastException when the made object is not a component.
  ComponentPtr Add(TypeAlias alias);
  ComponentPtr AddOrReplace(TypeAlias alias, ComponentPtr component);

  // A found component of another class than T is an InvalidCastException.
  template <class T>
  std::shared_ptr<T> Get() const {
    return ComponentCast<T>(FindOfClass(ComponentClass::Of<T>()));
  }
  template <class T>
  std::shared_ptr<T> Get(TypeAlias alias) const {
    return ComponentCast<T>(FindOfClassUnder(ComponentClass::Of<T>(), alias));
  }
  ComponentPtr Get(TypeAlias alias) const { return FindUnder(alias); }

  // Every stored component in the layout's order.
  virtual void PerformOnAllComponents(const std::function<void(const ComponentPtr&)>& action) const = 0;

 protected:
  IComponentStructure() = default;
  IComponentStructure(const IComponentStructure&) = default;
  IComponentStructure& operator=(const IComponentStructure&) = default;

  // Add<T>() and Add<T>(alias): `created` is a new instance of exactly `type`.
  virtual ComponentPtr AddNew(const ComponentClass& type, ComponentPtr created) = 0;
  virtual ComponentPtr AddNewUnder(const ComponentClass& type, ComponentPtr created, TypeAlias alias) = 0;
  // Add(alias, component) and AddOrReplace; `component` is never absent.
  virtual ComponentPtr AddEntry(TypeAlias alias, ComponentPtr component) = 0;
  virtual ComponentPtr AddOrReplaceEntry(TypeAlias alias, ComponentPtr component) = 0;
  // Get<T>(), Get<T>(alias) and Get(alias).
  virtual ComponentPtr FindOfClass(const ComponentClass& type) const = 0;
  virtual ComponentPtr FindOfClassUnder(const ComponentClass& type, TypeAlias alias) const = 0;
  virtual ComponentPtr FindUnder(TypeAlias alias) const = 0;

  [[noreturn]] void NotImplemented(std::string_view operation) const;
};

}  // namespace core
