/*
 * Translates the positions of a radio group into the items of the list. ShowSelf subscribes to the
 * group, and ShowChildren then hands it the new buttons and selects the first. The first choice is
 * emitted as an item only if that subscription already exists when ShowChildren runs.
 */
#include "framework/ui/selection/RadioUiElementsGroup.h"

#include <vector>

#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

platform::Observable<UiContext> RadioUiElementsGroup::OnRadioButtonSelected() {
  if (!onRadioButtonSelected) onRadioButtonSelected = std::make_shared<platform::Subject<UiContext>>();
  return onRadioButtonSelected->AsObservable();
}

void RadioUiElementsGroup::ShowSelf(const UiContext&, TransitionMode) {
  const auto group = radioButtonsGroup.Get();
  if (!group) return;
  const platform::ObjectHandle<RadioUiElementsGroup> self(std::static_pointer_cast<RadioUiElementsGroup>(shared_from_this()));
  // Bound to the element's purge; subscriptions left over from earlier shows would emit one
  // click's item several times.
  ObservableTriggerExtensions::UntilPurge(group->OnRadioButtonSelected(), *this).Subscribe([self](const int& index) {
    const auto live = self.Get();
    if (!live || !live->onRadioButtonSelected || index < 0) return;
    const auto& items = live->Collection();
    // The group also emits positions outside its list: with three items, 2 gives the last and 3
    // gives nothing.
    if (static_cast<std::size_t>(index) >= items.size()) return;
    // A copy: an observer may show the list again, which replaces the items.
    const UiContext item = items[static_cast<std::size_t>(index)];
    live->onRadioButtonSelected->OnNext(item);
  });
}

void RadioUiElementsGroup::ShowChildren(const UiContext& context, TransitionMode mode) {
  // The base call goes first because the loop below reads the children it leaves.
  UiElementsGroup::ShowChildren(context, mode);
  const auto group = radioButtonsGroup.Get();
  if (!group) return;
  std::vector<std::shared_ptr<RadioButton>> buttons;
  for (const auto& child : Children()) {
    const auto object = child->GetSceneObject();
    // A child without a radio button still takes a place, which keeps button positions equal to
    // item positions.
    buttons.push_back(object ? object->GetComponent<RadioButton>() : nullptr);
  }
  group->SetRadioButtons(buttons);
  // With no children this still emits 0, which the range check in ShowSelf drops.
  group->SetActiveButton(0);
}

void RadioUiElementsGroup::HideSelf(TransitionMode) {}

void RadioUiElementsGroup::OnDestroyed() {
  if (onRadioButtonSelected) onRadioButtonSelected->OnCompleted();
}

void RadioUiElementsGroup::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  UiElementsGroup::VisitReferences(visitor);
  visitor.Required("radioButtonsGroup", radioButtonsGroup);
}

void RadioUiElementsGroup::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  UiElementsGroup::VisitJsonFields(visitor);
  visitor.Field("radioButtonsGroup", radioButtonsGroup);
}

}  // namespace core
