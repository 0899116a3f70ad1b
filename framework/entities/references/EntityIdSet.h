#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "framework/entities/core/EntityId.h"

namespace core {

// Entity ids held once each, walked in the order they were added. Ids are equal when both guid and
// dimension are.
class EntityIdSet {
 public:
  // False when the id was already held.
  bool Add(const EntityId& id);
  // False when the id was not held.
  bool Remove(const EntityId& id);
  bool Contains(const EntityId& id) const { return lookup_.contains(id); }
  void Clear();
  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }

  // In the order of adding; a walk that may change the set goes over a copy.
  const std::vector<EntityId>& Items() const { return items_; }
  std::vector<EntityId>::const_iterator begin() const { return items_.begin(); }
  std::vector<EntityId>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<EntityId> items_;
  std::unordered_set<EntityId> lookup_;
};

}  // namespace core
