/*
 * Fills three labels with the wording a game effect gives for itself before it is applied.
 */
#include "game/screens/events/ExpectedGameEffectCard.h"

namespace project {

// The effect must not be null, while a label that does not resolve is skipped and the others are
// still filled.
void ExpectedGameEffectCard::OnShow(std::shared_ptr<GameEffect> effect) {
  if (const auto label = iconText.Get()) label->SetText(effect->ExpectedIconText());
  if (const auto label = verbalText.Get()) label->SetText(effect->ExpectedVerbalText());
  if (const auto label = resultText.Get()) label->SetText(effect->ExpectedResultText());
}

// A new label belongs here, in VisitReferences and in the copy constructor, or clones lose it.
void ExpectedGameEffectCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<GameEffect>::VisitJsonFields(visitor);
  visitor.Field("iconText", iconText);
  visitor.Field("verbalText", verbalText);
  visitor.Field("resultText", resultText);
}

void ExpectedGameEffectCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("iconText", iconText);
  visitor.Required("verbalText", verbalText);
  visitor.Required("resultText", resultText);
}

}  // namespace project
