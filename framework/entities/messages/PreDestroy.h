#pragma once

#include <memory>
#include <utility>

#include "framework/foundation/registry/ITypeAlias.h"

namespace core {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;

// An entity is about to be disabled. Sent as PreDestroy<IMainController>: destroyable is the main
// controller being disabled, or nothing for an entity without one.
template <class T>
class PreDestroy final : public ITypeAlias {
 public:
  static constexpr TypeAlias Alias = TypeAlias::PreDestroy;

  PreDestroy(EntityPtr entity, std::shared_ptr<T> destroyable) : entity(std::move(entity)), destroyable(std::move(destroyable)) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  EntityPtr entity;
  std::shared_ptr<T> destroyable;
};

}  // namespace core
