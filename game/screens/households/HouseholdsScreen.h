#pragma once

#include <memory>
#include <string_view>

#include "framework/ui/elements/UiElementsRoot.h"
#include "game/screens/households/HouseholdsListPanel.h"
#include "game/screens/households/HouseholdsPanelType.h"
#include "game/screens/households/HouseholdsTitlePanel.h"
#include "platform/engine/objects/SceneReference.h"

namespace project {

// The households tab of the main screen: the title panel lists the hero's four households with their
// current variants and costs; pressing one shows the list of its variants instead. Opening the tab
// always starts on the title panel and is reported to analytics as "Regular Expanses".
// Designer fields: "titlePanel", "listPanel" (paths).
class HouseholdsScreen final : public core::UiElementsRoot {
 public:
  static constexpr std::string_view AnalyticsName = "Regular Expanses";

  HouseholdsScreen() = default;
  HouseholdsScreen(const HouseholdsScreen& other) : core::UiElementsRoot(other), titlePanel(other.titlePanel), listPanel(other.listPanel) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<HouseholdsScreen>(*this); }

  platform::SceneReference<HouseholdsTitlePanel> titlePanel;
  platform::SceneReference<HouseholdsListPanel> listPanel;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Households; }
  // The screen manager's households screen, made on first use; nothing without a manager or a row.
  static std::shared_ptr<HouseholdsScreen> Get();

  // The list with the argument (a household) in place of the title, or the title in place of the list;
  // another type logs "Something went wrong" and shows the title.
  void ShowPanel(HouseholdsPanelType type, const core::UiContext& argument);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
