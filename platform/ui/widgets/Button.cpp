/*
 * Turns pointer, selection and interactability changes into one visual state and passes left
 * clicks on to listeners. The handlers only record a flag and then call Evaluate, which derives
 * the state from all the flags and calls DoStateTransition when it differs from the one shown. The
 * same evaluation runs every frame, because canvas groups can change without notifying the button.
 * Enabling forces a first transition, and disabling resets the flags.
 */
#include "platform/ui/widgets/Button.h"

#include <array>

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EnumNames.h"

namespace platform {

namespace {

constexpr std::array<EnumName<ButtonTransition>, 2> TransitionNames{
    {{ButtonTransition::None, "None"}, {ButtonTransition::ColorTint, "ColorTint"}}};

}  // namespace

void to_json(nlohmann::json& json, const ButtonTransition& transition) {
  WriteEnumName<ButtonTransition>(json, transition, TransitionNames);
}
void from_json(const nlohmann::json& json, ButtonTransition& transition) {
  ReadEnumName<ButtonTransition>(json, transition, TransitionNames, "button transition");
}

// Members left out of this list start from their default initialisers, so a copy has no listeners,
// no pointer flags and no state shown yet. A new setting has to be added here by hand, or copies
// lose it.
Button::Button(const Button& other)
    : EngineComponent(other),
      JsonFields(other),
      ITemplateReferences(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      IPointerClickHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      transition(other.transition),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      highlightedColor(other.highlightedColor),
      pressedColor(other.pressedColor),
      selectedColor(other.selectedColor),
      disabledColor(other.disabledColor),
      interactable_(other.interactable_) {}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Evaluate(false);
}

bool Button::IsInteractable() const {
  if (!interactable_) return false;
  const auto object = GetSceneObject();
  // With no scene object there are no groups to ask, so the button's own flag decides.
  return !object || CanvasGroup::EffectOn(*object).interactable;
}

std::shared_ptr<Graphic> Button::TargetGraphic() const {
  if (auto named = targetGraphic.Get()) return named;
  const auto object = GetSceneObject();
  return object ? object->GetComponent<Graphic>() : nullptr;
}

// The order of the tests is the priority: Disabled beats Pressed, then Selected, then Highlighted.
// Pressed needs the pointer both down and inside, so dragging off a held button drops the pressed
// look and dragging back restores it.
void Button::Evaluate(bool instant) {
  SelectionState state = SelectionState::Normal;
  if (!IsInteractable())
    state = SelectionState::Disabled;
  else if (pointerDown_ && pointerInside_)
    state = SelectionState::Pressed;
  else if (selected_)
    state = SelectionState::Selected;
  else if (pointerInside_)
    state = SelectionState::Highlighted;
  // Repeated calls in an unchanged state stop here, which keeps the per-frame call from running
  // the transition each time. Before the first showing, or when instant, it runs regardless.
  if (stateShown_ && state == state_ && !instant) return;
  // Stored before the hook runs, so an override that reads CurrentState gets the new state.
  state_ = state;
  stateShown_ = true;
  DoStateTransition(state, instant);
}

// Tints are set at once, so the instant flag makes no difference here; it is there for overrides.
void Button::DoStateTransition(SelectionState state, bool) {
  if (transition != ButtonTransition::ColorTint) return;
  const auto graphic = TargetGraphic();
  if (!graphic) return;
  switch (state) {
    case SelectionState::Normal: graphic->SetTint(normalColor); break;
    case SelectionState::Highlighted: graphic->SetTint(highlightedColor); break;
    case SelectionState::Pressed: graphic->SetTint(pressedColor); break;
    case SelectionState::Selected: graphic->SetTint(selectedColor); break;
    case SelectionState::Disabled: graphic->SetTint(disabledColor); break;
  }
}

void Button::OnEnabled() { Evaluate(true); }

// Clears the flags, since a later enable would otherwise start from an old press or hover. The
// normal look is applied directly because Evaluate could choose Disabled.
void Button::OnDisabled() {
  pointerInside_ = false;
  pointerDown_ = false;
  selected_ = false;
  stateShown_ = false;
  state_ = SelectionState::Normal;
  DoStateTransition(SelectionState::Normal, true);
}

void Button::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // Recorded even while not interactable, so the right state appears if interaction returns during
  // the press.
  pointerDown_ = true;
  Evaluate(false);
}

void Button::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  pointerDown_ = false;
  Evaluate(false);
}

void Button::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  Evaluate(false);
}

void Button::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  Evaluate(false);
}

void Button::OnPointerClick(PointerEventData& eventData) {
  // Interactability is asked again at the click itself, not taken from the state last shown.
  if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnSelect() {
  selected_ = true;
  Evaluate(false);
}

void Button::OnDeselect() {
  selected_ = false;
  Evaluate(false);
}

void Button::VisitReferences(TemplateReferenceVisitor& visitor) { visitor.Optional("targetGraphic", targetGraphic); }

void Button::VisitJsonFields(JsonFieldVisitor& visitor) {
  // Written straight to the field, without SetInteractable, so a loaded value shows at the next
  // Evaluate.
  visitor.Field("interactable", interactable_);
  visitor.Field("transition", transition);
  visitor.Field("targetGraphic", targetGraphic);
  visitor.Field("normalColor", normalColor);
  visitor.Field("highlightedColor", highlightedColor);
  visitor.Field("pressedColor", pressedColor);
  visitor.Field("selectedColor", selectedColor);
  visitor.Field("disabledColor", disabledColor);
}

}  // namespace platform
