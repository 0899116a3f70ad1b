#pragma once

#include <memory>
#include <vector>

#include "framework/ui/selection/IChildClickHandler.h"
#include "framework/ui/selection/RadioButton.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace core {

// One selected button among its radio buttons (a tab bar): a click on another button selects it and
// emits its position; a click on the selected one emits again only with isReselect. The stream ends
// when the group is destroyed. Designer fields: "radioButtons" (paths), "isReselect" (false).
class RadioButtonsGroup final : public platform::EngineComponent,
                                public platform::JsonFields,
                                public platform::ITemplateReferences,
                                public IChildClickHandler<RadioButton> {
 public:
  RadioButtonsGroup() = default;
  // Settings only: the copy's stream is its own.
  RadioButtonsGroup(const RadioButtonsGroup& other)
      : platform::EngineComponent(other), platform::JsonFields(other), platform::ITemplateReferences(other),
        IChildClickHandler<RadioButton>(other), radioButtons(other.radioButtons), isReselect(other.isReselect),
        currentSelected(other.currentSelected) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RadioButtonsGroup>(*this); }

  std::vector<platform::SceneReference<RadioButton>> radioButtons;
  bool isReselect = false;

  int CurrentSelected() const { return currentSelected; }
  void SetCurrentSelected(int index) { currentSelected = index; }

  // An empty entry stays empty: it is never selected.
  void SetRadioButtons(const std::vector<std::shared_ptr<RadioButton>>& buttons);
  // The positions selected from now on.
  platform::Observable<int> OnRadioButtonSelected();
  // Selects the button at the position and deselects the others, then emits the position; one outside
  // the list deselects them all and is emitted too.
  void SetActiveButton(int index);
  void OnChildClick(const std::shared_ptr<RadioButton>& radioButton) override;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  int currentSelected = 0;
  std::shared_ptr<platform::Subject<int>> onRadioButtonSelected;
};

}  // namespace core
