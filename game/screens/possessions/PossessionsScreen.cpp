/*
 * Switches the possessions screen between its panels by showing one and hiding the other two in
 * the same call. Opening the screen runs ShowSelf, which reports the event and then goes through
 * ShowPanel, the same way in that the panels' own buttons use. The current panel is not recorded,
 * so each switch addresses all three.
 */
#include "game/screens/possessions/PossessionsScreen.h"

#include <string>

#include "framework/ui/screens/UiManager.h"
#include "framework/ui/screens/UiOpenedEvent.h"
#include "platform/core/Log.h"

namespace project {

namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

// A reference that resolves to nothing is skipped, so the remaining panels still switch. The
// object matters only when showing.
template <class Panel>
void ShowOrHide(const platform::SceneReference<Panel>& panel, bool show, const core::UiContext& obj) {
  const auto element = panel.Get();
  if (!element) return;
  if (show)
    element->Show(obj, OpenOrClose);
  else
    element->Hide(OpenOrClose);
}

}  // namespace

std::shared_ptr<PossessionsScreen> PossessionsScreen::Get() {
  const auto manager = core::UiManager::Instance();
  return manager ? manager->GetInstance<PossessionsScreen>(core::UiElementType::Possessions) : nullptr;
}

void PossessionsScreen::ShowPanel(PossessionsPanelType type, const core::UiContext& obj) {
  switch (type) {
    case PossessionsPanelType::Inventory:
      ShowOrHide(titlePanel, false, obj);
      ShowOrHide(inventoryPanel, true, obj);
      ShowOrHide(shopPanel, false, obj);
      return;
    case PossessionsPanelType::Shop:
      ShowOrHide(titlePanel, false, obj);
      ShowOrHide(inventoryPanel, false, obj);
      ShowOrHide(shopPanel, true, obj);
      return;
    case PossessionsPanelType::Title:
      break;
    default:
      // None and values outside the enum land here; the break then leads to the same title lines
      // as Title.
      platform::Log::Error("Something went wrong");
      break;
  }
  ShowOrHide(titlePanel, true, obj);
  ShowOrHide(inventoryPanel, false, obj);
  ShowOrHide(shopPanel, false, obj);
}

void PossessionsScreen::ShowSelf(const core::UiContext&, core::TransitionMode) {
  core::UiOpenedEvent(std::string(ScreenName)).AutoLog();
  // The opening's own context and mode are not passed on: the title gets an empty context.
  ShowPanel(PossessionsPanelType::Title);
}

void PossessionsScreen::HideChildren(core::TransitionMode mode) {
  core::UiElementsRoot::HideChildren(mode);
  // The panels are hidden one by one after the base's children, with OpenOrClose whatever mode
  // came in.
  ShowOrHide(titlePanel, false, {});
  ShowOrHide(inventoryPanel, false, {});
  ShowOrHide(shopPanel, false, {});
}

void PossessionsScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("titlePanel", titlePanel);
  visitor.Required("inventoryPanel", inventoryPanel);
  visitor.Required("shopPanel", shopPanel);
}

void PossessionsScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("titlePanel", titlePanel);
  visitor.Field("inventoryPanel", inventoryPanel);
  visitor.Field("shopPanel", shopPanel);
}

}  // namespace project
