#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/elements/UiElementType.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace core {

// A button that opens the screens of a type, plainly, with a number as their context.
// Designer fields: "button" (a path; the button of its own object when left out), "elementType",
// "context".
class ShowElementsButton final : public platform::EngineComponent,
                                 public platform::JsonFields,
                                 public platform::ITemplateReferences {
 public:
  ShowElementsButton() = default;
  ShowElementsButton(const ShowElementsButton& other)
      : platform::EngineComponent(other),
        platform::JsonFields(other),
        platform::ITemplateReferences(other),
        button(other.button),
        elementType(other.elementType),
        context(other.context) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ShowElementsButton>(*this); }

  platform::SceneReference<platform::Button> button;
  UiElementType elementType = UiElementType::Unknown;
  std::int32_t context = 0;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Optional("button", button); }

 protected:
  void OnStarted() override;
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  platform::ObjectHandle<platform::Button> wiredButton;
  platform::ButtonClickedEvent::ListenerId listener = 0;
};

}  // namespace core
