#pragma once

namespace core {

class Entity;

// A component told when its entity is initialized for the first time.
class IOnAfterCreatedCallbackReceiver {
 public:
  virtual ~IOnAfterCreatedCallbackReceiver() = default;
  virtual void OnAfterCreated(Entity& entity) = 0;
};

}  // namespace core
