/*
 * Counts clicks on a button, and back presses if enabled, until the wait completes. OnEnter finds
 * the button and connects the sources, both of which lead to OnInteraction and its single counter.
 * Purge undoes all of this, so that a later wait starts afresh.
 */
#include "framework/ui/input/ButtonInputObject.h"

#include "framework/services/input/InputController.h"
#include "platform/core/Log.h"

namespace core {

void ButtonInputObject::OnEnter() {
  const auto object = GetSceneObject();
  const auto found = object ? object->GetComponent<platform::Button>() : nullptr;
  if (!found) {
    platform::Log::Error(inputObjectTag + ", " + (object ? object->Name() : std::string()) + " – нет никакой кнопки");
    Fail();
    return;
  }
  if (usePointer) pointer.Show(pointerTemplate, pointerRoot);
  button = found;
  // The callbacks hold a handle and check it on each call, so they do nothing once this object is
  // gone.
  const platform::ObjectHandle<ButtonInputObject> self(std::static_pointer_cast<ButtonInputObject>(shared_from_this()));
  clickListener = found->OnClick().AddListener([self] {
    if (const auto live = self.Get()) live->OnInteraction();
  });
  if (backButtonCounts)
    if (const auto input = InputController::Current())
      sub = input->OnBackButton().Subscribe([self](const platform::Unit&) {
        if (const auto live = self.Get()) live->OnInteraction();
      });
}

void ButtonInputObject::OnInteraction() {
  ++interactionsMade;
  // With a count of 3, two clicks and one back press complete the wait. A count of 0 or less
  // completes on the first interaction.
  if (interactionsMade < interactionsCount) return;
  // The listener goes before Complete(), so code run by the completion can't cause another click
  // to be counted here.
  RemoveClickListener();
  Complete();
}

void ButtonInputObject::RemoveClickListener() {
  if (const auto live = button.Get(); live && clickListener != 0) live->OnClick().RemoveListener(clickListener);
  // Zero stands for "no listener", which makes a second call, such as the one from Purge, do
  // nothing.
  clickListener = 0;
}

void ButtonInputObject::Purge() {
  interactionsMade = 0;
  pointer.Destroy();
  RemoveClickListener();
  if (sub) sub->Dispose();
  sub.reset();
}

void ButtonInputObject::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Optional("pointerRoot", pointerRoot);
  visitor.Optional("pointerTemplate", pointerTemplate);
}

void ButtonInputObject::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  InputObject::VisitJsonFields(visitor);
  visitor.Field("interactionsCount", interactionsCount);
  visitor.Field("backButtonCounts", backButtonCounts);
  visitor.Field("usePointer", usePointer);
  visitor.Field("pointerRoot", pointerRoot);
  visitor.Field("pointerTemplate", pointerTemplate);
}

}  // namespace core
