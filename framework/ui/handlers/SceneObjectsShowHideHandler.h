/*
 * Declares one component that answers both the show and the hide of an element by switching a list
 * of other objects. Both directions share the same list but have separate delays. The settings
 * arrive through the JSON fields, and the listed paths are reported as required references, so a
 * template is expected to fill each entry.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"

namespace core {

// Switches listed objects on with every show (off and on again) and off with every hide while its own
// object is on, at once or after their delays. Designer fields: "sceneObjects" (paths), "showDelay",
// "hideDelay".
class SceneObjectsShowHideHandler final : public platform::EngineComponent,
                                          public platform::JsonFields,
                                          public platform::ITemplateReferences,
                                          public IElementShowHandler,
                                          public IElementHideHandler {
 public:
  // The implicit copy is enough here, because the class adds settings and no running state such as
  // a tween or subscription.
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<SceneObjectsShowHideHandler>(*this);
  }

  std::vector<platform::SceneReference<platform::SceneObject>> sceneObjects;
  float showDelay = 0;
  float hideDelay = 0;

  // Shows and hides are accepted in any mode; the one condition, that the own object is on, is
  // checked inside OnHide.
  bool CanHandleShow(TransitionMode) override { return true; }
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode) override { return true; }
  void OnHide(UIElement& element, TransitionMode mode) override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    for (std::size_t i = 0; i < sceneObjects.size(); ++i)
      visitor.Required("sceneObjects[" + std::to_string(i) + "]", sceneObjects[i]);
  }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("sceneObjects", sceneObjects);
    visitor.Field("showDelay", showDelay);
    visitor.Field("hideDelay", hideDelay);
  }

 private:
  // Turns the references into handles that a delayed action can hold and check again before use.
  std::vector<platform::ObjectHandle<platform::SceneObject>> Objects() const;
};

}  // namespace core
