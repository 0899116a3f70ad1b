/*
 * Keeps one shared creator finder in a function-local static, built on first use, so SetFinder
 * works even during static initialization.
 */
#include "framework/entities/core/BlueprintCreatorLookup.h"

namespace core {

namespace {
BlueprintCreatorLookup::Finder& CurrentFinder() {
  static BlueprintCreatorLookup::Finder finder;
  return finder;
}
}  // namespace

std::shared_ptr<const IEntityCreator> BlueprintCreatorLookup::Find(const std::string& blueprintId) {
  return CurrentFinder() ? CurrentFinder()(blueprintId) : nullptr;
}

void BlueprintCreatorLookup::SetFinder(Finder finder) { CurrentFinder() = std::move(finder); }

}  // namespace core
