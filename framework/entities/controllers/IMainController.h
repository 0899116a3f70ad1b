#pragma once

#include "framework/entities/controllers/IEntityController.h"

namespace core {

// Marks the one main controller of an entity, chosen by the entity's type alias.
class IMainController : public virtual IEntityController, public std::enable_shared_from_this<IEntityController> {};

using MainControllerPtr = std::shared_ptr<IMainController>;

}  // namespace core
