#pragma once

#include "framework/entities/controllers/IMainController.h"
#include "platform/reactive/IDisposable.h"

namespace core {

class Entity;

// Ties subscriptions and other disposables to the life of an entity: its DisposableController disposes
// them when the entity is disabled. Both answer the disposable they were given.
class EcsDisposableExtensions {
 public:
  // The entity's DisposableController (made and linked when absent) holds it; one that was already
  // disabled disposes it at once.
  static platform::Disposable AddToEntity(const platform::Disposable& disposable, Entity& entity);
  // As AddToEntity on the controller's entity; without a controller or an entity, disposed at once.
  static platform::Disposable AddToMain(const platform::Disposable& disposable, const MainControllerPtr& mainController);
};

}  // namespace core
