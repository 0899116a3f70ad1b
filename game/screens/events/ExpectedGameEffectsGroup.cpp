#include "game/screens/events/ExpectedGameEffectsGroup.h"

#include <vector>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "game/life/SharedWords.h"

namespace project {

void ExpectedGameEffectsGroup::OnCreated() {
  core::UiElementsGroup::OnCreated();
  NameNoEffects();
}

void ExpectedGameEffectsGroup::NameNoEffects() {
  if (named) return;
  const auto keys = SharedWords::Keys();
  const auto label = noEffectsText.Get();
  if (!keys || !label) return;
  label->SetText(keys->NoEffects());
  named = true;
}

void ExpectedGameEffectsGroup::OnShow(const core::UiContext& context, core::TransitionMode mode) {
  // A group inside a panel the stack hid as it was made first runs when it is first shown.
  NameNoEffects();
  core::UiElementsGroup::OnShow(context, mode);
  const auto* effects = context.List();
  if (const auto label = noEffectsText.Get()) label->GetSceneObject()->SetActive(effects && effects->empty());
}

void ExpectedGameEffectsGroup::ShowChildren(const core::UiContext& context, core::TransitionMode mode) {
  // Anything but a list leaves no cards rather than failing the panel that shows it.
  core::UiElementsGroup::ShowChildren(context.IsList() ? context : core::UiContext(std::vector<core::UiContext>{}), mode);
}

void ExpectedGameEffectsGroup::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsGroup::VisitJsonFields(visitor);
  visitor.Field("noEffectsText", noEffectsText);
}

void ExpectedGameEffectsGroup::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsGroup::VisitReferences(visitor);
  visitor.Required("noEffectsText", noEffectsText);
}

}  // namespace project
