#pragma once

#include <memory>

#include "framework/ui/elements/UiElementsRoot.h"
#include "framework/ui/selection/RadioButtonsGroup.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/IDisposable.h"

namespace project {

// The tab bar at the bottom of the game: the selected tab opens one of the general game screens
// (summary, career and finance, relations, education, possessions, households), closing the others
// and the hero's profile, always with the short hero bar. Every show of the bar opens the summary.
// A tab whose screen is not in the game shows nothing. Designer field: "sectionButtons" (a path to the
// radio group of the seven tab buttons).
class MainScreen final : public core::UiElementsRoot {
 public:
  static constexpr int SummaryTab = 0;
  static constexpr int FinanceTab = 1;
  static constexpr int RelationsTab = 2;
  static constexpr int EducationTab = 3;
  static constexpr int PossessionsTab = 4;
  static constexpr int HouseholdsTab = 5;
  static constexpr int InAppsTab = 6;

  MainScreen() = default;
  MainScreen(const MainScreen& other) : core::UiElementsRoot(other), sectionButtons(other.sectionButtons) {}
  ~MainScreen() override;
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<MainScreen>(*this); }

  platform::SceneReference<core::RadioButtonsGroup> sectionButtons;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Main; }

  // The screen manager's main screen, made on first use; nothing without a manager or a row.
  static std::shared_ptr<MainScreen> Get();

  // The tab selected as if its button were pressed (reported even when it is selected already).
  void ShowFinanceScreen();
  void ShowRelationsScreen();
  void ShowEducationScreen();
  void ShowHouseholdsScreen();
  // Hides every general game screen but the one to show, and the profile; then shows the short hero
  // bar and that screen (a screen showing already stays as it is).
  static void HideGeneralGameScreensAndShow(core::UiElementType show);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void SelectTab(int index);
  void OnTabSelected(int index);

  platform::Disposable tabSelection;
};

}  // namespace project
