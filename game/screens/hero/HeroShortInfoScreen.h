#pragma once

#include <memory>
#include <string>

#include "game/screens/hero/HeroInfoScreen.h"

namespace project {

// The short hero bar at the top of the game screens: the hero's name with the age, and a button that
// opens the profile in its place. Designer field: "DetailedInfoButton" (path), besides the bar's.
class HeroShortInfoScreen final : public HeroInfoScreen {
 public:
  HeroShortInfoScreen() = default;
  HeroShortInfoScreen(const HeroShortInfoScreen& other) : HeroInfoScreen(other), DetailedInfoButton(other.DetailedInfoButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HeroShortInfoScreen>(*this); }

  platform::SceneReference<platform::Button> DetailedInfoButton;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::HeroShortInfo; }
  // "{full name}, {age}".
  std::string NameText() const override;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  ButtonListener detailedInfoListener;
};

}  // namespace project
