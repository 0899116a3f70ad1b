#pragma once

#include <memory>

#include "framework/ui/elements/UiElementsGroup.h"
#include "framework/ui/selection/RadioButtonsGroup.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace core {

// A list element whose children are the choices of a radio group: every show rebuilds them from the
// items, makes their radio buttons the group's and selects the first; each selection is emitted as its
// item. Every child template carries a RadioButton. Designer fields: those of the list element and
// "radioButtonsGroup" (a path).
class RadioUiElementsGroup final : public UiElementsGroup {
 public:
  RadioUiElementsGroup() = default;
  // Settings only: the copy's stream is its own.
  RadioUiElementsGroup(const RadioUiElementsGroup& other) : UiElementsGroup(other), radioButtonsGroup(other.radioButtonsGroup) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RadioUiElementsGroup>(*this); }

  platform::SceneReference<RadioButtonsGroup> radioButtonsGroup;

  std::shared_ptr<RadioButtonsGroup> GetRadioButtonsGroup() const { return radioButtonsGroup.Get(); }
  // The item of each selection from now on.
  platform::Observable<UiContext> OnRadioButtonSelected();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void ShowSelf(const UiContext& context, TransitionMode mode) override;
  void ShowChildren(const UiContext& context, TransitionMode mode) override;
  void HideSelf(TransitionMode mode) override;
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<platform::Subject<UiContext>> onRadioButtonSelected;
};

}  // namespace core
