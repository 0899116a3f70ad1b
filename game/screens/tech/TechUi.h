#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/screens/tech/IButtonBehaviour.h"
#include "game/screens/tech/TechButton.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// The developer panel a scene may carry: its show/hide button shows or hides a column of buttons that
// code adds with a name and actions, and another button switches the frame-rate counter. Nothing adds
// buttons yet: the start only waits for the application's start-up to finish. Designer fields:
// "showHideButton" (a path; its object carries a canvas group), "root", "buttonTemplate" (an inactive
// TechButton of the template), "fpsCounter", "fpsButton" (paths; the last may be left out).
class TechUi final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  TechUi() = default;
  // Settings only.
  TechUi(const TechUi& other)
      : platform::EngineComponent(other), platform::JsonFields(other), platform::ITemplateReferences(other),
        showHideButton(other.showHideButton), root(other.root), buttonTemplate(other.buttonTemplate), fpsCounter(other.fpsCounter),
        fpsButton(other.fpsButton) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<TechUi>(*this); }

  platform::SceneReference<platform::Button> showHideButton;
  platform::SceneReference<platform::SceneObject> root;
  platform::SceneReference<TechButton> buttonTemplate;
  platform::SceneReference<platform::SceneObject> fpsCounter;
  platform::SceneReference<platform::Button> fpsButton;

  // The show/hide button fades in or out, the column comes or goes.
  void SetVisibility(bool visible);
  std::shared_ptr<TechButton> AddButton(const std::shared_ptr<IButtonBehaviour>& behaviour);
  std::shared_ptr<TechButton> AddButton(std::string name, std::function<void()> onClick, std::function<void(TechButton&)> onSetup);
  void ToggleFPS();
  // Whether its start has seen the application's start-up finish.
  bool StartupSeen() const { return startupSeen; }

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnCreated() override;
  void OnFrameUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  bool startupSeen = false;
};

}  // namespace project
