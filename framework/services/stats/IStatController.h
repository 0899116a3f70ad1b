#pragma once

#include <memory>

#include "framework/entities/controllers/IEntityController.h"

namespace core {

class StatComponent;

// A controller that gives an entity a handle on one of its stats.
class IStatController : public virtual IEntityController {
 public:
  virtual TypeAlias StatId() const = 0;
  virtual TypeAlias StatName() const = 0;
  virtual std::shared_ptr<StatComponent> BaseStatComponent() const = 0;
};

}  // namespace core
