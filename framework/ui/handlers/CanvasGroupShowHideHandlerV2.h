/*
 * Supplies the transitions that its base class works with, from two lists of canvas group fades.
 * The lists own the transitions by value, and ShowHandlers and HideHandlers expose them as
 * interface pointers. VisitReferences passes each transition an indexed name, so its references
 * can be told apart.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/handlers/CanvasGroupHideTransition.h"
#include "framework/ui/handlers/CanvasGroupShowTransition.h"
#include "framework/ui/handlers/TransitionsShowHideHandler.h"
#include "platform/engine/objects/ITemplateReferences.h"

namespace core {

// Fades canvas groups in and out by lists of transitions. Designer fields: "showTransitions",
// "hideTransitions".
class CanvasGroupShowHideHandlerV2 final : public TransitionsShowHideHandler, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<CanvasGroupShowHideHandlerV2>(*this);
  }

  // Resizing or reassigning this vector invalidates pointers obtained earlier from ShowHandlers.
  std::vector<CanvasGroupShowTransition> showTransitions;
  std::vector<CanvasGroupHideTransition> hideTransitions;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    // Each transition adds its own part to the prefix: the first one's group is visited as
    // showTransitions[0].canvasGroup.
    for (std::size_t i = 0; i < showTransitions.size(); ++i)
      showTransitions[i].VisitReferences(visitor, "showTransitions[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < hideTransitions.size(); ++i)
      hideTransitions[i].VisitReferences(visitor, "hideTransitions[" + std::to_string(i) + "]");
  }

 protected:
  std::vector<ITransition*> ShowHandlers() override {
    std::vector<ITransition*> pointers;
    // The loop variable must be a reference; with a copy, the stored addresses would point at an
    // object that is gone after each pass. The pointers keep list order and do not own their
    // targets.
    for (auto& transition : showTransitions) pointers.push_back(&transition);
    return pointers;
  }
  std::vector<ITransition*> HideHandlers() override {
    std::vector<ITransition*> pointers;
    for (auto& transition : hideTransitions) pointers.push_back(&transition);
    return pointers;
  }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("showTransitions", showTransitions);
    visitor.Field("hideTransitions", hideTransitions);
  }
};

}  // namespace core
