/*
 * Keeps the one installed registry that manager lookups ask first.
 */
#include "game/life/GameManagers.h"

#include <utility>

namespace project {

namespace {

GameManagers::Registry& Installed() {
  static GameManagers::Registry registry;
  return registry;
}

}  // namespace

void GameManagers::SetRegistry(Registry registry) { Installed() = std::move(registry); }

std::optional<core::MainControllerPtr> GameManagers::Registered(core::TypeAlias alias) {
  const Registry& registry = Installed();
  // An empty optional sends Find on to the Game dimension; a null controller inside a filled one
  // ends the search with null.
  if (!registry) return std::nullopt;
  return registry(alias);
}

}  // namespace project
