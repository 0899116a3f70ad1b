/*
 * Keeps one shared finder in a function-local static, built on first use, so SetFinder works even
 * during static initialization. Find returns null while the finder is empty.
 */
#include "framework/entities/references/EntityPickStrategyLookup.h"

namespace core {

namespace {
EntityPickStrategyLookup::Finder& CurrentFinder() {
  static EntityPickStrategyLookup::Finder finder;
  return finder;
}
}  // namespace

std::shared_ptr<EntityPickStrategy> EntityPickStrategyLookup::Find(const std::string& name) {
  return CurrentFinder() ? CurrentFinder()(name) : nullptr;
}

void EntityPickStrategyLookup::SetFinder(Finder finder) { CurrentFinder() = std::move(finder); }

}  // namespace core
