/*
 * Declares a component that ties a button, named by a reference, to the UI element on the
 * component's own object. The reference is a setting and goes along with copies, while the
 * listener belongs to one instance, from OnStarted to OnDestroyed.
 */
#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace core {

// A button that hides the element of its own object, plainly. Designer field: "hideButton" (a path).
class HideInvoker final : public platform::EngineComponent,
                          public platform::JsonFields,
                          public platform::ITemplateReferences {
 public:
  HideInvoker() = default;
  // Leaves wiredButton and listener at their defaults; a copy that took them over would remove the
  // original's listener when destroyed.
  HideInvoker(const HideInvoker& other)
      : platform::EngineComponent(other),
        platform::JsonFields(other),
        platform::ITemplateReferences(other),
        hideButton(other.hideButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HideInvoker>(*this); }

  platform::SceneReference<platform::Button> hideButton;

  // Required because OnStarted has no other button to fall back on.
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("hideButton", hideButton); }

 protected:
  void OnStarted() override;
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("hideButton", hideButton); }

 private:
  // Set together with listener, which means something only while this handle is set.
  platform::ObjectHandle<platform::Button> wiredButton;
  platform::ButtonClickedEvent::ListenerId listener = 0;
};

}  // namespace core
