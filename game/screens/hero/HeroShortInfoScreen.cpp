/*
 * Supplies the short bar's name text and trades the bar for the profile on a click; the stats and
 * the settings button are left to HeroInfoScreen.
 */
#include "game/screens/hero/HeroShortInfoScreen.h"

#include "framework/ui/screens/UiManager.h"

namespace project {

std::string HeroShortInfoScreen::NameText() const {
  const auto hero = GetHero();
  return hero ? hero->FullName() + ", " + std::to_string(hero->Age()) : std::string();
}

void HeroShortInfoScreen::OnCreated() {
  // The base call wires the settings button, which would otherwise do nothing here.
  HeroInfoScreen::OnCreated();
  detailedInfoListener.Set(DetailedInfoButton.Get(), [this] {
    // The profile is requested before this bar hides itself.
    core::UiManager::Current().ShowUiElements(core::UiElementType::HeroDetailedInfo, {}, core::TransitionMode::OpenOrClose);
    Hide(core::TransitionMode::OpenOrClose);
  });
}

void HeroShortInfoScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  HeroInfoScreen::VisitReferences(visitor);
  visitor.Required("DetailedInfoButton", DetailedInfoButton);
}

void HeroShortInfoScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  HeroInfoScreen::VisitJsonFields(visitor);
  visitor.Field("DetailedInfoButton", DetailedInfoButton);
}

}  // namespace project
