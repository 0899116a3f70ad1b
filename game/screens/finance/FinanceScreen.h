#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/ui/elements/UiElementsRoot.h"
#include "game/screens/finance/CurrentJobWindow.h"
#include "game/screens/finance/FinanceTitleWindow.h"
#include "game/screens/finance/FinanceWindowType.h"
#include "game/screens/finance/FindJobListPanel.h"
#include "platform/engine/objects/SceneReference.h"

namespace project {

// The career tab of the main screen: the title window (the current job, its salary and yearly
// expenses), the current job's details with the retire button, and this year's vacancies as cards,
// one window at a time; each show starts on the title window and tells the analytics. It also owns
// the labels the job texts of the details panel use. The job texts of the model read the
// required-tenure label by its key, "Finance.RequiredTenure", which the template must keep.
// Designer fields: "titleWindow", "jobWindow", "jobListPanel" (paths); "companyLabel", "jobLabel",
// "salaryLabel", "skillsLabel", "tenureLabel", "requiredTenureLabel" (localizable texts).
class FinanceScreen final : public core::UiElementsRoot, public core::ILocalizationKeysSource {
 public:
  // The name the analytics hear when the tab opens.
  static constexpr const char* AnalyticsName = "Finances";

  FinanceScreen() = default;
  FinanceScreen(const FinanceScreen& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<FinanceScreen>(*this); }

  platform::SceneReference<FinanceTitleWindow> titleWindow;
  platform::SceneReference<CurrentJobWindow> jobWindow;
  platform::SceneReference<FindJobListPanel> jobListPanel;
  core::LocalizableText companyLabel;
  core::LocalizableText jobLabel;
  core::LocalizableText salaryLabel;
  core::LocalizableText skillsLabel;
  core::LocalizableText tenureLabel;
  core::LocalizableText requiredTenureLabel;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Finance; }

  // The screen manager's finance screen, made on first use; nothing without a manager or a row.
  static std::shared_ptr<FinanceScreen> Get();
  // The finance screen the object lies in, or nothing.
  static std::shared_ptr<FinanceScreen> Of(const platform::SceneObject& object);

  std::string CompanyLabel() const { return companyLabel.Localize(); }
  std::string JobLabel() const { return jobLabel.Localize(); }
  std::string SalaryLabel() const { return salaryLabel.Localize(); }
  std::string SkillsLabel() const { return skillsLabel.Localize(); }
  std::string TenureLabel() const { return tenureLabel.Localize(); }
  std::string RequiredTenureLabel() const { return requiredTenureLabel.Localize(); }

  // Opens one window with the object and closes the two others; None or an unknown value is logged
  // and opens the title window.
  void ShowPanel(FinanceWindowType type, const core::UiContext& object = {});

  // The six labels, in the order above.
  std::vector<core::LocalizationKeyValuePair> LocalizationKeyValue() const override;
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
