#pragma once

#include <memory>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"

namespace project {

// The running game's one manager of class T: the main controller already attached to the first entity
// of T's alias in the Game dimension; nothing before the manager exists.
class GameManagers {
 public:
  template <class T>
  static std::shared_ptr<T> Find() {
    return Find<T>(T::Alias);
  }
  // The manager of the alias seen as I: a manager of a higher layer reached through an interface of
  // this one (the jobs manager as the characters' IJobSearch).
  template <class I>
  static std::shared_ptr<I> Find(core::TypeAlias alias) {
    const auto game = core::DimensionsUtility::GetDimension(core::DimensionName::Game);
    if (!game) return nullptr;
    for (const core::EntityPtr& entity : game->GetEntitiesByType(alias))
      if (auto manager = std::dynamic_pointer_cast<I>(core::EntityBindingsUtility::ExistingMainController(*entity)))
        return manager;
    return nullptr;
  }
};

}  // namespace project
