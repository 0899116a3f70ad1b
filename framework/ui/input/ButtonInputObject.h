#pragma once

#include <memory>

#include "framework/services/input/InputObject.h"
#include "framework/ui/input/TutorialPointer.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/IDisposable.h"
#include "platform/ui/widgets/Button.h"

namespace core {

// Waits until the button on its object has been clicked the number of times (a back press counting as
// a click when backButtonCounts is set), showing a pointer meanwhile when usePointer is set.
// Designer fields: "inputObjectTag", "interactionsCount" (1), "backButtonCounts", "usePointer",
// "pointerRoot" and "pointerTemplate" (paths; the template is usually an inactive object).
class ButtonInputObject final : public InputObject, public platform::ITemplateReferences {
 public:
  ButtonInputObject() = default;
  // Settings only: the copy waits for nothing yet.
  ButtonInputObject(const ButtonInputObject& other)
      : InputObject(other), platform::ITemplateReferences(other), interactionsCount(other.interactionsCount),
        backButtonCounts(other.backButtonCounts), usePointer(other.usePointer), pointerRoot(other.pointerRoot),
        pointerTemplate(other.pointerTemplate) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ButtonInputObject>(*this); }

  int interactionsCount = 1;
  bool backButtonCounts = false;
  bool usePointer = false;
  platform::SceneReference<platform::SceneObject> pointerRoot;
  platform::SceneReference<platform::SceneObject> pointerTemplate;

  int InteractionsMade() const { return interactionsMade; }
  std::shared_ptr<platform::SceneObject> Pointer() const { return pointer.Get(); }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnEnter() override;
  void Purge() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void OnInteraction();
  void RemoveClickListener();

  int interactionsMade = 0;
  TutorialPointer pointer;
  platform::ObjectHandle<platform::Button> button;
  platform::ButtonClickedEvent::ListenerId clickListener = 0;
  platform::Disposable sub;
};

}  // namespace core
