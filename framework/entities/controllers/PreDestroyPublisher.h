#pragma once

namespace core {

class Entity;
class IMainController;

// Tells listeners of an entity that it is about to be disabled. Listeners subscribe on the entity's own
// message hub; until that hub exists nobody can listen, so both forms send nothing.
class PreDestroyPublisher {
 public:
  // An entity without a main controller is being disabled.
  static void Publish(Entity& entity);
  // The main controller is disabling its entity.
  static void Publish(IMainController& mainController);
};

}  // namespace core
