#pragma once

#include <memory>

#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/controllers/IMainController.h"
#include "framework/entities/core/ComponentCast.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/Changed.h"
#include "framework/entities/messages/PreDestroy.h"
#include "framework/entities/messages/RxController.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "platform/core/Exceptions.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/reactive/Observable.h"

namespace core {

// How everyone publishes and observes the messages of single entities. Listening makes the entity's
// hub (its RxController, linked but not initialized); publishing never does, so a message to an entity
// nobody listens to costs nothing and is lost. Forms that take a controller act on its entity.
class EcsReactiveExtensions {
 public:
  // The entity's linked hub, or nothing.
  static std::shared_ptr<RxController> GetExistingRx(const Entity& entity);
  // The entity's hub, made and linked when absent.
  static std::shared_ptr<RxController> GetOrCreateRx(Entity& entity);

  // Changed<T>(entity, component) to the listeners of the component's alias.
  template <class T>
  static void PublishChanged(const std::shared_ptr<T>& component, Entity& entity) {
    if (!component) throw platform::ArgumentException("PublishChanged needs a component");
    if (const auto hub = GetExistingRx(entity)) hub->PublishGeneric(Changed<T>(entity.weak_from_this().lock(), component));
  }

  // The changes of the component under the alias. With notifyCurrent, when the entity has such a
  // component now (its blueprint's for read-only classes), each subscriber first hears that one.
  template <class T>
  static platform::Observable<Changed<T>> OnChanged(Entity& entity, TypeAlias alias, bool notifyCurrent = false) {
    platform::Observable<Changed<T>> changes = GetOrCreateRx(entity)->ReceiveGeneric<Changed<T>>(alias);
    if (!notifyCurrent) return changes;
    std::shared_ptr<T> current = ComponentCast<T>(entity.GetComponent(alias));
    if (!current) return changes;
    // Weak: the stream may be kept after the entity is gone, and then replays nothing.
    std::weak_ptr<Entity> owner = entity.weak_from_this();
    return platform::Observable<Changed<T>>(
        [changes, owner, current](const std::shared_ptr<platform::IObserver<Changed<T>>>& observer) {
          if (EntityPtr alive = owner.lock()) observer->OnNext(Changed<T>(alive, current));
          return changes.Subscribe(observer);
        });
  }
  // Under the alias registered for T.
  template <class T>
  static platform::Observable<Changed<T>> OnChanged(Entity& entity, bool notifyCurrent = false) {
    return OnChanged<T>(entity, TypeUtilities::GetStrictTypeAlias<T>(), notifyCurrent);
  }
  template <class T>
  static platform::Observable<Changed<T>> OnChanged(const IEntityController& controller, TypeAlias alias,
                                                    bool notifyCurrent = false) {
    return OnChanged<T>(EntityOf(controller), alias, notifyCurrent);
  }
  template <class T>
  static platform::Observable<Changed<T>> OnChanged(const IEntityController& controller, bool notifyCurrent = false) {
    return OnChanged<T>(EntityOf(controller), notifyCurrent);
  }

  // Any message class with an alias of its own, keyed by that alias.
  template <class T>
  static void PublishMessage(Entity& entity, const T& message) {
    if (const auto hub = GetExistingRx(entity)) hub->PublishGeneric(message);
  }
  template <class T>
  static void PublishMessage(const IEntityController& controller, const T& message) {
    PublishMessage(EntityOf(controller), message);
  }
  template <class T>
  static platform::Observable<T> OnMessage(Entity& entity, TypeAlias alias) {
    return GetOrCreateRx(entity)->ReceiveGeneric<T>(alias);
  }
  template <class T>
  static platform::Observable<T> OnMessage(Entity& entity) {
    return OnMessage<T>(entity, TypeUtilities::GetStrictTypeAlias<T>());
  }
  template <class T>
  static platform::Observable<T> OnMessage(const IEntityController& controller, TypeAlias alias) {
    return OnMessage<T>(EntityOf(controller), alias);
  }
  template <class T>
  static platform::Observable<T> OnMessage(const IEntityController& controller) {
    return OnMessage<T>(EntityOf(controller));
  }

  // An entity without a main controller is being disabled: PreDestroy with no destroyable.
  static void PublishPreDestroy(Entity& entity);
  // The main controller is disabling its entity.
  static void PublishPreDestroy(IMainController& mainController);
  // The first PreDestroy of the entity, then the end.
  static platform::Observable<PreDestroy<IMainController>> OnPreDestroy(Entity& entity);
  // The same, as the main controller being disabled.
  static platform::Observable<MainControllerPtr> OnPreDestroy(const IMainController& mainController);

  // The controllers of class T announcing on the broker that they finished initializing.
  template <class T>
  static platform::Observable<std::shared_ptr<T>> OnInitialized(const std::shared_ptr<platform::MessageBroker>& broker) {
    if (!broker) throw platform::ArgumentException("OnInitialized needs a message broker");
    return EntityController::OnInitialized<T>(broker);
  }

 private:
  // The controller's entity; a controller without one raises ArgumentException.
  static Entity& EntityOf(const IEntityController& controller);
};

}  // namespace core
