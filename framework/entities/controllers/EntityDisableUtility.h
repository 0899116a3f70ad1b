#pragma once

namespace core {

class Entity;

// The two steps of shutting an entity down that main controllers and Entity::Disable share.
class EntityDisableUtility {
 public:
  // Disables the entity's further controllers, highest priority first (ties in link order), then
  // unlinks them all. An exception from one controller stops the loop and propagates.
  static void DisableControllersExceptMain(Entity& entity);
  // Removes the entity from its dimension.
  static void DestroyEntity(Entity& entity);
};

}  // namespace core
