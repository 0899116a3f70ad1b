/*
 * Keeps a vector for order and a hash set for membership in step: an edit asks the hash set first,
 * so the vector changes only when membership did.
 */
#include "framework/entities/references/EntityIdSet.h"

#include <algorithm>

namespace core {

bool EntityIdSet::Add(const EntityId& id) {
  if (!lookup_.insert(id).second) return false;
  items_.push_back(id);
  return true;
}

bool EntityIdSet::Remove(const EntityId& id) {
  if (lookup_.erase(id) == 0) return false;
  items_.erase(std::find(items_.begin(), items_.end(), id));
  return true;
}

void EntityIdSet::Clear() {
  items_.clear();
  lookup_.clear();
}

}  // namespace core
