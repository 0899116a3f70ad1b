/*
 * Forwards lookups to one shared finder, which SetFinder replaces. An empty std::function tests
 * false, so Find returns nothing instead of throwing.
 */
#include "framework/entities/controllers/SceneObjectLookup.h"

namespace core {

namespace {
SceneObjectLookup::Finder& CurrentFinder() {
  static SceneObjectLookup::Finder finder;
  return finder;
}
}  // namespace

SceneObjectPtr SceneObjectLookup::Find(TypeAlias typeAlias, std::int32_t number) {
  return CurrentFinder() ? CurrentFinder()(typeAlias, number) : nullptr;
}

void SceneObjectLookup::SetFinder(Finder finder) { CurrentFinder() = std::move(finder); }

}  // namespace core
