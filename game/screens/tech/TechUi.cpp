/*
 * Wires the developer panel's buttons and builds new ones from a template. Clicks reach the panel
 * through a handle, and the visible state is not stored: it is read from the column's own active
 * flag. Buttons added by name and functions are wrapped in a GenericButtonBehaviour and take the
 * same path as the others.
 */
#include "game/screens/tech/TechUi.h"

#include "game/screens/tech/GenericButtonBehaviour.h"
#include "game/spine/App.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace project {

void TechUi::OnCreated() {
  // The listeners belong to other components, so they hold a handle and look the panel up at each
  // click instead of keeping it alive.
  const platform::ObjectHandle<TechUi> self(std::static_pointer_cast<TechUi>(shared_from_this()));
  if (const auto toggle = showHideButton.Get())
    toggle->OnClick().AddListener([self] {
      const auto live = self.Get();
      const auto column = live ? live->root.Get() : nullptr;
      if (column) live->SetVisibility(!column->ActiveSelf());
    });
  if (const auto fps = fpsButton.Get())
    fps->OnClick().AddListener([self] {
      if (const auto live = self.Get()) live->ToggleFPS();
    });
}

// The start routine: one frame at a time until the application reports its start-up done.
void TechUi::OnFrameUpdate() {
  // Once seen, the flag stays true for this panel, even if App::Disable later resets the
  // application's own.
  if (startupSeen) return;
  startupSeen = App::IsInited();
}

// Only the alpha of the show/hide button changes; its object stays active, unlike the column,
// which is switched off.
void TechUi::SetVisibility(bool visible) {
  if (const auto toggle = showHideButton.Get())
    if (const auto object = toggle->GetSceneObject())
      if (const auto group = object->GetComponent<platform::CanvasGroup>()) group->alpha = visible ? 1.0f : 0.0f;
  if (const auto column = root.Get()) column->SetActive(visible);
}

// Returns null when the template or the column is missing, or when the copy has no TechButton. A
// null behaviour still yields a button, with the template's caption.
std::shared_ptr<TechButton> TechUi::AddButton(const std::shared_ptr<IButtonBehaviour>& behaviour) {
  const auto prototype = buttonTemplate.Get();
  const auto column = root.Get();
  if (!prototype || !column) return nullptr;
  const auto copy = platform::SceneObject::Instantiate(*prototype->GetSceneObject(), column);
  // The template is inactive, so its copy has to be switched on.
  copy->SetActive(true);
  const auto button = copy->GetComponent<TechButton>();
  if (button) button->SetBehaviour(behaviour);
  return button;
}

std::shared_ptr<TechButton> TechUi::AddButton(std::string name, std::function<void()> onClick,
                                              std::function<void(TechButton&)> onSetup) {
  // The new TechButton becomes the owner of the behaviour; if no button can be made, the behaviour
  // and its functions are released here.
  return AddButton(std::make_shared<GenericButtonBehaviour>(std::move(name), std::move(onClick), std::move(onSetup)));
}

void TechUi::ToggleFPS() {
  if (const auto counter = fpsCounter.Get()) counter->SetActive(!counter->ActiveSelf());
}

void TechUi::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("showHideButton", showHideButton);
  visitor.Required("root", root);
  visitor.Required("buttonTemplate", buttonTemplate);
  visitor.Required("fpsCounter", fpsCounter);
  visitor.Optional("fpsButton", fpsButton);
}

void TechUi::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("showHideButton", showHideButton);
  visitor.Field("root", root);
  visitor.Field("buttonTemplate", buttonTemplate);
  visitor.Field("fpsCounter", fpsCounter);
  visitor.Field("fpsButton", fpsButton);
}

}  // namespace project
