#pragma once

#include <functional>
#include <memory>

namespace core {

class Entity;

// A test on an entity, which may be nothing.
using EntityFilter = std::function<bool(const std::shared_ptr<Entity>&)>;

}  // namespace core
