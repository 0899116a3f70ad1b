#pragma once

#include <memory>

#include "framework/ui/elements/UiElementsRoot.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ButtonClickedEvent.h"

namespace core {

// A screen that its close button hides (plainly). Designer field: "closeButton" (optional path).
class GenericUIScreen : public UiElementsRoot {
 public:
  platform::SceneReference<platform::Button> closeButton;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  GenericUIScreen() = default;
  // Settings only: the copy wires its own close button.
  GenericUIScreen(const GenericUIScreen& other) : UiElementsRoot(other), closeButton(other.closeButton) {}

  // The creation hook, after the close button is wired.
  virtual void OnScreenCreated() {}

  void OnCreated() override;
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  platform::ObjectHandle<platform::Button> wiredButton;
  platform::ButtonClickedEvent::ListenerId closeListener = 0;
};

}  // namespace core
