#pragma once

#include <memory>

#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/ui/widgets/Button.h"

namespace core {

// A switch: on shows the handlers' normal look, off their disabled look. Designer fields: "button" (a
// path), "selected" (false), "transitionHandlers" (paths).
class OnOffButton final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<OnOffButton>(*this); }

  platform::SceneReference<platform::Button> button;
  TransitionHandler::References transitionHandlers;

  bool IsSelected() const { return selected; }
  void SetSelected(bool value);
  // A new property starting at the present flag; every click of the button while it lives flips the
  // flag and gives the property the new one. Read it once and keep it: each live property flips the
  // flag on every click.
  std::shared_ptr<platform::ReadOnlyReactiveProperty<bool>> Selected();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  bool selected = false;
};

}  // namespace core
