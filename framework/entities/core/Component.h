#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "framework/foundation/registry/ITypeAlias.h"

namespace core {

// Base of every per-entity record. A component class marked read-only lives only in its blueprint
// and is shared by every entity built from it; any other is copied into each entity and saved with it.
class Component : public virtual ITypeAlias, public std::enable_shared_from_this<Component> {
 public:
  ~Component() override = default;

  Component* AsComponent() final { return this; }
  const Component* AsComponent() const final { return this; }

  // The simple name of the component's class.
  virtual std::string ToString() const;

  // A deep copy: through the binary form when the class has one, else through its field JSON,
  // else through the class's own DeepCopy.
  virtual std::shared_ptr<Component> Clone() const;

  bool IsReadOnly() const { return IsReadOnly(GetTypeAlias()); }
  static bool IsReadOnly(TypeAlias alias);
  static bool IsReadOnly(std::type_index type);
  template <class T>
  static bool IsReadOnly() {
    return IsReadOnly(std::type_index(typeid(T)));
  }
  static bool IsJsonComponent(TypeAlias alias);

 protected:
  Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = default;

  // The last way to copy a component with neither a binary form nor field JSON: the deep copy of
  // CloneCreator when the class is IDeepCloneable; raises otherwise.
  virtual std::shared_ptr<Component> DeepCopy() const;
};

using ComponentPtr = std::shared_ptr<Component>;

}  // namespace core
