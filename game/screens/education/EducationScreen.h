#pragma once

#include <memory>
#include <string_view>

#include "framework/ui/elements/UiElementsRoot.h"
#include "game/screens/education/EducationPanelType.h"
#include "game/screens/education/EducationTitlePanel.h"
#include "platform/engine/objects/SceneReference.h"

namespace project {

// The education tab of the main screen: its one panel offers the school and the courses. Opening the
// tab is reported to analytics as "Education". Designer field: "titlePanel" (path).
class EducationScreen final : public core::UiElementsRoot {
 public:
  static constexpr std::string_view AnalyticsName = "Education";

  EducationScreen() = default;
  EducationScreen(const EducationScreen& other) : core::UiElementsRoot(other), titlePanel(other.titlePanel) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<EducationScreen>(*this); }

  platform::SceneReference<EducationTitlePanel> titlePanel;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Education; }

  // Any type but the title logs "Something went wrong"; the title panel shows in every case.
  void ShowPanel(EducationPanelType type, const core::UiContext& argument);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
