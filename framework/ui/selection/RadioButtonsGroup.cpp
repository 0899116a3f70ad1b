/*
 * Turns button clicks into a single selection and a stream of positions. OnChildClick finds the
 * clicked button's position and passes it to SetActiveButton, which updates the looks, then the
 * stored position, then the observers.
 */
#include "framework/ui/selection/RadioButtonsGroup.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void RadioButtonsGroup::SetRadioButtons(const std::vector<std::shared_ptr<RadioButton>>& buttons) {
  // Neither the looks nor currentSelected follow the new list; SetActiveButton has to be called
  // for that.
  radioButtons.clear();
  for (const auto& button : buttons) radioButtons.emplace_back(button);
}

platform::Observable<int> RadioButtonsGroup::OnRadioButtonSelected() {
  if (!onRadioButtonSelected) onRadioButtonSelected = std::make_shared<platform::Subject<int>>();
  return onRadioButtonSelected->AsObservable();
}

void RadioButtonsGroup::SetActiveButton(int index) {
  // The loop runs over a copy, so replacing the list meanwhile cannot invalidate it.
  const auto buttons = radioButtons;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (const auto button = buttons[i].Get()) button->SetSelected(static_cast<int>(i) == index);
  // Stored before the emission, so an observer reading CurrentSelected already gets the new
  // position. An index of -1 matches no button, yet is stored and emitted.
  currentSelected = index;
  if (onRadioButtonSelected) onRadioButtonSelected->OnNext(index);
}

void RadioButtonsGroup::OnChildClick(const std::shared_ptr<RadioButton>& radioButton) {
  if (!radioButton || (radioButton->Selected() && !isReselect)) return;
  for (std::size_t i = 0; i < radioButtons.size(); ++i)
    if (radioButtons[i].Get() == radioButton) {
      SetActiveButton(static_cast<int>(i));
      // Leaves at once, since an observer may have replaced the list being searched.
      return;
    }
  const auto buttonObject = radioButton->GetSceneObject();
  const auto groupObject = GetSceneObject();
  // A button outside the list is only logged; the selection stays.
  platform::Log::Error((buttonObject ? buttonObject->Name() : std::string()) + " (RadioButton) не входит в группу " +
                       (groupObject ? groupObject->Name() : std::string()));
}

void RadioButtonsGroup::OnDestroyed() {
  if (onRadioButtonSelected) onRadioButtonSelected->OnCompleted();
}

void RadioButtonsGroup::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  for (std::size_t i = 0; i < radioButtons.size(); ++i)
    visitor.Required("radioButtons[" + std::to_string(i) + "]", radioButtons[i]);
}

void RadioButtonsGroup::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("radioButtons", radioButtons);
  visitor.Field("isReselect", isReselect);
}

}  // namespace core
