#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/IMainController.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"

namespace project {

// The running game's one manager of class T, as game code reaches it. While a game runs, the game's
// registry answers for every manager it holds (the game's root installs it: a manager counts once it
// has announced its initialization, and not after its controller is destroyed); without a registry,
// as in the tests of a single mechanic, it is the main controller already attached to the first
// entity of T's alias in the Game dimension.
class GameManagers {
 public:
  // Answers the registered controller (which may be nothing) for an alias the registry holds, and
  // nothing at all for another alias.
  using Registry = std::function<std::optional<core::MainControllerPtr>(core::TypeAlias)>;
  static void SetRegistry(Registry registry);

  template <class T>
  static std::shared_ptr<T> Find() {
    return Find<T>(T::Alias);
  }
  // The manager of the alias seen as I: a manager of a higher layer reached through an interface of
  // this one (the jobs manager as the characters' IJobSearch).
  template <class I>
  static std::shared_ptr<I> Find(core::TypeAlias alias) {
    if (const auto registered = Registered(alias)) return std::dynamic_pointer_cast<I>(*registered);
    const auto game = core::DimensionsUtility::GetDimension(core::DimensionName::Game);
    if (!game) return nullptr;
    for (const core::EntityPtr& entity : game->GetEntitiesByType(alias))
      if (auto manager = std::dynamic_pointer_cast<I>(core::EntityBindingsUtility::ExistingMainController(*entity)))
        return manager;
    return nullptr;
  }

 private:
  static std::optional<core::MainControllerPtr> Registered(core::TypeAlias alias);
};

}  // namespace project
