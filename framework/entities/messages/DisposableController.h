#pragma once

#include <memory>

#include "framework/entities/controllers/DisablePriority.h"
#include "framework/entities/controllers/EntityController.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"

namespace core {

// Holds what must end with its entity (subscriptions, delayed calls) and disposes it all when the
// entity is disabled; it goes first, before anything it listens to is taken down.
class DisposableController final : public EntityController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::DisposableController;

  DisposableController() = default;
  explicit DisposableController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  int GetDisablePriority() const override { return DisablePriority::DisposableController; }

  // Stores the entity and starts a new, empty holder.
  void SetEntity(const EntityPtr& entity) override;
  // Held until Disable; disposed at once when there is no holder yet or it was already disposed.
  void AddDisposableOnDestroy(const platform::Disposable& disposable);
  void Disable() override;

  bool IsDisposed() const { return disposablesOnDestroy && disposablesOnDestroy->IsDisposed(); }

 private:
  std::shared_ptr<platform::CompositeDisposable> disposablesOnDestroy;
};

}  // namespace core
