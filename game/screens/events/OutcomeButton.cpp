/*
 * Fills one button from an OutcomeInfo and, when pressed, answers the event instance with that
 * outcome. OnShow writes the caption, then decides whether the button is pressable and binds the
 * action only if it is; OnHide removes the action.
 */
#include "game/screens/events/OutcomeButton.h"

#include <string_view>

namespace project {

namespace {

// The search resumes behind each match, so "<sprite=a>5 <sprite=b>2" counts 2.
int SpriteTags(std::string_view text) {
  constexpr std::string_view tag = "<sprite=";
  int count = 0;
  for (std::size_t at = text.find(tag); at != std::string_view::npos; at = text.find(tag, at + tag.size())) ++count;
  return count;
}

}  // namespace

// The size tag needs no closing tag, because the price is the last part of the text.
std::string OutcomeButton::Caption(const std::string& name, const std::string& price) {
  return name + " " + (SpriteTags(price) >= 2 ? "\n<size=75%>" + price : price);
}

void OutcomeButton::OnShow(std::shared_ptr<OutcomeInfo> info) {
  const auto instance = info->instance.lock();
  const auto& outcome = info->outcome;
  if (!outcome) return;
  if (const auto label = outcomeNameText.Get()) label->SetText(Caption(outcome->Name(), outcome->restrictions.PriceText()));
  const auto pressed = button.Get();
  if (!pressed) return;
  // Cleared before the check, so a button reused for an unacceptable outcome keeps no earlier
  // action.
  listener.Clear();
  const core::EntityPtr target = instance ? instance->Target() : nullptr;
  const bool acceptable = instance && outcome->IsAcceptable(target.get(), false);
  pressed->SetInteractable(acceptable);
  if (!acceptable) return;
  const std::weak_ptr<GameEventInstance> answered = instance;
  // The outcome pointer is copied into the action and keeps the record alive; the instance stays
  // weak.
  listener.Set(pressed, [answered, outcome] {
    if (const auto current = answered.lock()) current->FinishAndLaunchOutcome(outcome.get());
  });
}

void OutcomeButton::OnHide(core::TransitionMode mode) {
  core::UIElementOf<OutcomeInfo>::OnHide(mode);
  listener.Clear();
}

void OutcomeButton::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<OutcomeInfo>::VisitJsonFields(visitor);
  visitor.Field("button", button);
  visitor.Field("outcomeNameText", outcomeNameText);
}

void OutcomeButton::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("button", button);
  visitor.Required("outcomeNameText", outcomeNameText);
}

}  // namespace project
