#pragma once

#include <memory>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/PointerDelivery.h"
#include "platform/ui/events/PointerInputModule.h"

namespace core {

// Restricted input: while enabled, the toolkit's pointer module (the one on this object, else the
// current event system's) delivers a press, click, drop, end-drag, release exit or scroll only to an
// object on the allow-list or below one. Hover enter and exit still reach everything.
// It is made disabled, so input starts regular; disabling it empties the allow-list without telling
// anyone.
class RestrictedInputModule final : public platform::EngineComponent, public platform::JsonFields {
 public:
  RestrictedInputModule() { SetEnabled(false); }
  std::shared_ptr<platform::EngineComponent> Clone() const override;

  // Appends the object (once) and tells the IRestricted components of it and its active descendants.
  void AddAllowed(const std::shared_ptr<platform::SceneObject>& object);
  // Nothing for an object not on the list.
  void RemoveAllowed(const std::shared_ptr<platform::SceneObject>& object);
  // Whether the object or one of its ancestors is allowed; false for nothing.
  bool IsAllowed(const std::shared_ptr<platform::SceneObject>& object) const;
  // The object under the mouse at its last event.
  std::shared_ptr<platform::SceneObject> GetCurrentFocusedSceneObject() const;

  std::size_t AllowedCount() const { return allowedSceneObjects.size(); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor&) override {}
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::shared_ptr<platform::PointerInputModule> Module() const;
  bool Gate(platform::PointerDelivery delivery, const std::shared_ptr<platform::SceneObject>& target) const;

  std::vector<platform::ObjectHandle<platform::SceneObject>> allowedSceneObjects;
  platform::ObjectHandle<platform::PointerInputModule> gated;
};

}  // namespace core
