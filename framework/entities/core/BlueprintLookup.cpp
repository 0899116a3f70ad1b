/*
 * Answers blueprint lookups through one replaceable finder; installing an empty finder brings back
 * the state where Find returns nothing.
 */
#include "framework/entities/core/BlueprintLookup.h"

namespace core {

namespace {
BlueprintLookup::Finder& CurrentFinder() {
  static BlueprintLookup::Finder finder;
  return finder;
}
}  // namespace

std::shared_ptr<const IEntityBlueprint> BlueprintLookup::Find(const std::string& blueprintId) {
  return CurrentFinder() ? CurrentFinder()(blueprintId) : nullptr;
}

void BlueprintLookup::SetFinder(Finder finder) { CurrentFinder() = std::move(finder); }

}  // namespace core
