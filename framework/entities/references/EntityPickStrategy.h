#pragma once

#include <memory>
#include <string>

#include "framework/entities/references/EntityFilter.h"

namespace core {

class Entity;

// A designer asset that picks an entity by rules of its own; it applies the given test itself. Assets
// are found by name (EntityPickStrategyLookup), which is how picks save them.
class EntityPickStrategy {
 public:
  virtual ~EntityPickStrategy() = default;

  virtual std::shared_ptr<Entity> PickEntity(const EntityFilter& filter) const = 0;

  // The asset id it was loaded under.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "{name} ({class})".
  virtual std::string ToString() const;

 private:
  std::string name_;
};

}  // namespace core
