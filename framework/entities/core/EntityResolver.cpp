/*
 * Keeps one process-wide lookup function, which SetLookup replaces and Resolve calls; while it is
 * empty, Resolve returns null.
 */
#include "framework/entities/core/EntityResolver.h"

#include "framework/entities/core/EntityId.h"

namespace core {

namespace {
EntityResolver::Lookup& CurrentLookup() {
  // Being local, it is constructed on first use, whichever source file calls first.
  static EntityResolver::Lookup lookup;
  return lookup;
}
}  // namespace

std::shared_ptr<Entity> EntityResolver::Resolve(const EntityId& id) {
  return CurrentLookup() ? CurrentLookup()(id) : nullptr;
}

void EntityResolver::SetLookup(Lookup lookup) { CurrentLookup() = std::move(lookup); }

}  // namespace core
