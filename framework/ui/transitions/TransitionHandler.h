#pragma once

#include <memory>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"

namespace core {

// One reaction of a button's look to its state: the button calls it, the handler knows only its own
// settings. The disabled look is OnDisabledState: OnDisabled is the engine's hook of a component that
// stops running.
class TransitionHandler : public platform::EngineComponent,
                          public platform::JsonFields,
                          public platform::ITemplateReferences {
 public:
  virtual void OnNormal() = 0;
  virtual void OnPressed() = 0;
  virtual void OnDisabledState() = 0;

  void VisitReferences(platform::TemplateReferenceVisitor&) override {}

  using References = std::vector<platform::SceneReference<TransitionHandler>>;
  // Each live handler of the list, in order.
  static void Normal(const References& handlers);
  static void Pressed(const References& handlers);
  static void Disabled(const References& handlers);
  // Binds the template paths of a list field ("transitionHandlers[0]", ...).
  static void VisitList(platform::TemplateReferenceVisitor& visitor, const char* field, References& handlers);

 protected:
  TransitionHandler() = default;
  TransitionHandler(const TransitionHandler&) = default;
};

}  // namespace core
