#pragma once

#include <memory>
#include <utility>

#include "framework/foundation/registry/ITypeAlias.h"

namespace core {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;

// A component of an entity changed. Keyed on the entity's hub by the component's own alias, so every
// listener of one component hears its changes whatever class it asked for.
template <class T>
class Changed final : public ITypeAlias {
 public:
  Changed(EntityPtr entity, std::shared_ptr<T> component) : entity(std::move(entity)), component(std::move(component)) {}

  TypeAlias GetTypeAlias() const override { return component ? component->GetTypeAlias() : TypeAlias::None; }

  EntityPtr entity;
  std::shared_ptr<T> component;
};

}  // namespace core
