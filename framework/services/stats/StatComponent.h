#pragma once

#include <memory>

#include "framework/entities/core/Component.h"
#include "framework/entities/core/IOnAfterCreatedCallbackReceiver.h"
#include "framework/entities/core/IOnAfterLoadedCallbackReceiver.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/services/stats/IStat.h"

namespace core {

class Entity;
class ModifiersController;

// Base of every component that stat modifiers act on: the stats, the timers record and the
// expiration settings. The owner and the owner's modifiers controller are kept weakly and never saved.
class StatComponent : public Component,
                      public IBinarySerializable,
                      public IOnAfterCreatedCallbackReceiver,
                      public IOnAfterLoadedCallbackReceiver,
                      public virtual IStat {
 public:
  TypeAlias StatId() const { return GetTypeAlias(); }
  TypeAlias StatName() const { return GetTypeAlias(); }
  // The owning entity; nothing before the stat is attached or once the entity is gone.
  std::shared_ptr<Entity> GetEntity() const { return entity.lock(); }
  // The owner's existing modifiers controller, remembered once found; nothing while the owner has
  // none (asked again next time) or while the stat is not attached.
  std::shared_ptr<ModifiersController> GetModifiersController();

  // Attaches the stat, makes the current value the base and announces it.
  void OnAfterCreated(Entity& owner) override;
  // Attaches the stat only: the saved current value stands as it was saved.
  void OnAfterLoaded(Entity& owner) override;

  // Publishes the stat's change message on its entity (nothing while it is not attached).
  virtual void Changed() = 0;
  // Makes the current value equal to the base.
  virtual void ResetToBase() = 0;

 protected:
  StatComponent() = default;

  // What every base setter does once the new base is stored: the owner's modifiers rebuild the
  // current value and announce it, or, without them, current := base and the change is announced.
  void RebuildFromBase();

  // Changed<T> with this component on the owner, for the typed forms.
  template <class T>
  void PublishChangedAs() {
    const auto owner = entity.lock();
    auto self = std::dynamic_pointer_cast<T>(weak_from_this().lock());
    if (owner && self) EcsReactiveExtensions::PublishChanged(self, *owner);
  }

 private:
  std::weak_ptr<ModifiersController> modifiersController;
  std::weak_ptr<Entity> entity;
};

}  // namespace core
