/*
 * Fills three labels from an applied result, letting the effect behind that result choose the
 * words.
 */
#include "game/screens/events/GameEffectCard.h"

#include "game/events/effects/GameEffect.h"

namespace project {

namespace {

// A label that does not resolve is skipped.
void SetText(const platform::SceneReference<platform::Text>& label, std::string text) {
  if (const auto shown = label.Get()) shown->SetText(std::move(text));
}

}  // namespace

void GameEffectCard::OnShow(std::shared_ptr<GameEffectResult> result) {
  // A result may carry no effect. The labels are then set to empty strings, so a reused card does
  // not keep the previous result's words. The result itself must not be null.
  const auto effect = result->gameEffect;
  SetText(iconText, effect ? effect->IconText(*result) : std::string());
  SetText(nameText, effect ? effect->VerbalText(*result) : std::string());
  SetText(resultText, effect ? effect->ResultText(*result) : std::string());
}

void GameEffectCard::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<GameEffectResult>::VisitJsonFields(visitor);
  visitor.Field("iconText", iconText);
  visitor.Field("nameText", nameText);
  visitor.Field("resultText", resultText);
}

void GameEffectCard::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("iconText", iconText);
  visitor.Required("nameText", nameText);
  visitor.Required("resultText", resultText);
}

}  // namespace project
