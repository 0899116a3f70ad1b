#pragma once

#include <memory>

namespace core {

class Entity;

// Anything the entity factory can make an entity from.
class IEntityCreator {
 public:
  virtual ~IEntityCreator() = default;
  virtual std::shared_ptr<Entity> CreateEntity() const = 0;
};

}  // namespace core
