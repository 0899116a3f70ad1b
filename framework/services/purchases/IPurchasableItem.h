#pragma once

#include "framework/entities/controllers/IEntityController.h"

namespace core {

// An item a purchase brings into the game; told once it has been bought and brought in.
class IPurchasableItem : public virtual IEntityController {
 public:
  virtual void OnApply() = 0;
};

}  // namespace core
