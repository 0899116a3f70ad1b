/*
 * Keeps the main screen's tabs and the screens they open in step. Every way in, whether creation,
 * a show or one of the Show methods, only sets the active button through SelectTab; the button
 * group's selection then comes back through the subscription to OnTabSelected, which hides the
 * other general screens and shows the chosen one. The subscription must therefore exist before the
 * first tab is selected.
 */
#include "game/screens/main/MainScreen.h"

#include <cstdint>
#include <iterator>

#include "framework/ui/screens/UiManager.h"
#include "platform/core/Log.h"

namespace project {

namespace {

using core::UiElementType;

// The screen each tab opens, by the tab's position.
constexpr UiElementType TabScreens[] = {UiElementType::Summary,   UiElementType::Finance,     UiElementType::Relations,
                                        UiElementType::Education, UiElementType::Possessions, UiElementType::Households};

}  // namespace

// The subscription's callback holds a raw this, so it must end with the screen even if OnDestroyed
// did not run. OnDestroyed clears the pointer, so the subscription is not disposed twice.
MainScreen::~MainScreen() {
  if (tabSelection) tabSelection->Dispose();
}

std::shared_ptr<MainScreen> MainScreen::Get() {
  const auto manager = core::UiManager::Instance();
  return manager ? manager->GetInstance<MainScreen>(UiElementType::Main) : nullptr;
}

void MainScreen::OnCreated() {
  core::UiElementsRoot::OnCreated();
  if (const auto tabs = sectionButtons.Get())
    tabSelection = tabs->OnRadioButtonSelected().Subscribe([this](const int& index) { OnTabSelected(index); });
  // Comes after the subscription, so that this first selection can reach OnTabSelected.
  SelectTab(SummaryTab);
}

void MainScreen::OnDestroyed() {
  if (tabSelection) tabSelection->Dispose();
  tabSelection = nullptr;
  core::UiElementsRoot::OnDestroyed();
}

void MainScreen::ShowSelf(const core::UiContext&, core::TransitionMode) { SelectTab(SummaryTab); }

void MainScreen::ShowFinanceScreen() { SelectTab(FinanceTab); }
void MainScreen::ShowRelationsScreen() { SelectTab(RelationsTab); }
void MainScreen::ShowEducationScreen() { SelectTab(EducationTab); }
void MainScreen::ShowHouseholdsScreen() { SelectTab(HouseholdsTab); }

void MainScreen::SelectTab(int index) {
  if (const auto tabs = sectionButtons.Get()) tabs->SetActiveButton(index);
}

void MainScreen::OnTabSelected(int index) {
  // The index is a position in TabScreens: 0 opens Summary and 5 opens Households, while 6 or a
  // negative one is only logged and leaves the screens as they are. The order of that table has to
  // follow the order of the buttons.
  if (index >= 0 && index < static_cast<int>(std::size(TabScreens))) return HideGeneralGameScreensAndShow(TabScreens[index]);
  platform::Log::Error(index == InAppsTab ? "InApps: not implemented." : "Not implemented.");
}

void MainScreen::HideGeneralGameScreensAndShow(UiElementType show) {
  const auto manager = core::UiManager::Instance();
  if (!manager) return;
  // Exclusive or removes the chosen screen and HeroDetailedInfo from the general set, provided
  // both belong to it; a flag outside the set would be added to those hidden. With a set of 1111,
  // a chosen 0001 and a detailed 1000, 1001 ^ 1111 leaves 0110 to hide.
  const auto others = static_cast<UiElementType>(static_cast<std::int32_t>(show | UiElementType::HeroDetailedInfo) ^
                                                 static_cast<std::int32_t>(UiElementType::GeneralGameScreens));
  manager->HideUiElements(others, core::TransitionMode::OpenOrClose);
  manager->ShowUiElements(UiElementType::HeroShortInfo, {}, core::TransitionMode::OpenOrClose);
  manager->ShowUiElements(show, {}, core::TransitionMode::OpenOrClose);
}

void MainScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("sectionButtons", sectionButtons);
}

void MainScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("sectionButtons", sectionButtons);
}

}  // namespace project
