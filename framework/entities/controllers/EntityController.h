#pragma once

#include <memory>

#include "framework/entities/controllers/DisablePriority.h"
#include "framework/entities/controllers/IEntityController.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/Initialized.h"
#include "platform/core/Exceptions.h"
#include "platform/reactive/MessageBroker.h"
#include "platform/reactive/Observable.h"

namespace core {

// Base of controllers that are plain objects made from their alias. Every hook is empty; the scene
// object is asked of the bindings of the entity's dimension on every read.
class EntityController : public virtual IEntityController {
 public:
  const EntityPtr& GetEntity() const final { return e; }
  void SetEntity(const EntityPtr& entity) override { e = entity; }
  // Never called by the framework; subclasses may offer it to set themselves up from an entity.
  virtual void Configure(const EntityPtr&) {}
  void Initialize() override {}
  void OnAfterCreated() override {}
  void OnAfterLoaded() override {}
  int GetDisablePriority() const override { return DisablePriority::Default; }
  void Disable() override {}
  SceneObjectPtr SceneObject() override;
  virtual bool HasSceneObject() { return SceneObject() != nullptr; }
  // The controller's class name.
  std::string ToString() const override;

  // Announces on the broker of the entity's dimension (the application's for Application and AppTemp,
  // the running game's for Game and GameTemp) that inited finished initializing; a dimension without a
  // broker raises the error of DimensionsUtility::GetDimensionBroker.
  template <class T>
  void PublishInitialized(const std::shared_ptr<T>& inited) const {
    if (!e) throw platform::InvalidOperationException(ToString() + " has no entity to announce its initialization for");
    DimensionsUtility::GetDimensionBroker(*e)->Publish(Initialized<T>{inited});
  }
  // The announcements of class T on the broker, or on the running game's broker when none is given.
  template <class T>
  static platform::Observable<std::shared_ptr<T>> OnInitialized(std::shared_ptr<platform::MessageBroker> broker = nullptr) {
    if (!broker) broker = DimensionsUtility::GetDimensionBroker(DimensionName::Game);
    return broker->Receive<Initialized<T>>().Select([](const Initialized<T>& message) { return message.inited; });
  }

 protected:
  EntityPtr e;
};

}  // namespace core
