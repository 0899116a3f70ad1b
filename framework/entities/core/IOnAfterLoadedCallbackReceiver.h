#pragma once

namespace core {

class Entity;

// A component told when its entity is initialized after loading.
class IOnAfterLoadedCallbackReceiver {
 public:
  virtual ~IOnAfterLoadedCallbackReceiver() = default;
  virtual void OnAfterLoaded(Entity& entity) = 0;
};

}  // namespace core
