#pragma once

#include <functional>
#include <memory>

namespace core {

class Entity;
class EntityId;

// Follows an id to its live entity. The dimensions install the lookup; until then nothing resolves.
class EntityResolver {
 public:
  using Lookup = std::function<std::shared_ptr<Entity>(const EntityId&)>;
  static std::shared_ptr<Entity> Resolve(const EntityId& id);
  static void SetLookup(Lookup lookup);
};

}  // namespace core
