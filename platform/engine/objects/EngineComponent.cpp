/*
 * Switches a component on or off and tears it down. A switch leaves the choice of hooks to the
 * owner's SyncComponent, while Destroy runs the closing hooks itself.
 */
#include "platform/engine/objects/EngineComponent.h"

#include "platform/engine/objects/SceneObject.h"

namespace platform {

void EngineComponent::SetEnabled(bool enabled) {
  if (IsDestroyed() || enabled_ == enabled) return;
  enabled_ = enabled;
  const auto self = std::static_pointer_cast<EngineComponent>(weak_from_this().lock());
  if (const auto owner = owner_.lock(); owner && self) owner->SyncComponent(self);
}

void EngineComponent::Destroy() {
  if (IsDestroyed() || destroying_) return;
  // Kept alive to the end: detaching drops the owner's reference.
  const auto self = weak_from_this().lock();
  // Set before the hooks, so a Destroy call from inside one returns at once.
  destroying_ = true;
  if (running_) {
    running_ = false;
    OnDisabled();
  }
  if (created_) OnDestroyed();
  MarkDestroyed();
  if (const auto owner = owner_.lock()) owner->Detach(*this);
  owner_.reset();
}

}  // namespace platform
