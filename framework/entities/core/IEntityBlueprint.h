#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/entities/core/Component.h"

namespace core {

// What an entity asks of its blueprint: the components of its builder chain, ancestors included,
// the first builder winning. Read-only components are the blueprint's own objects, shared.
class IEntityBlueprint {
 public:
  virtual ~IEntityBlueprint() = default;
  virtual ComponentPtr GetComponent(TypeAlias alias) const = 0;
  // The component of the first builder in the chain whose component passes the test.
  virtual ComponentPtr FindComponent(const std::function<bool(const Component&)>& matches) const = 0;
};

}  // namespace core
