#pragma once

#include <memory>
#include <string>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/engine/scenes/AsyncOperation.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Image.h"

namespace project {

// The splash scene's logo: one frame after the splash starts, the game scene loads behind it; the logo
// stays at least displayTime seconds of real time from the start of that load, fades out over fadeTime,
// and afterFadeTime later the splash scene unloads. The game scene becomes the active one as it loads,
// so what its start-up makes does not go away with the splash.
// Designer fields: "logo" (a path), "displayTime" (2), "fadeTime" (0.2), "afterFadeTime" (0.1).
class LoadGameScene final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  static constexpr const char* GameSceneName = "Game";

  LoadGameScene() = default;
  LoadGameScene(const LoadGameScene& other)
      : platform::EngineComponent(other),
        platform::JsonFields(other),
        platform::ITemplateReferences(other),
        logo(other.logo),
        displayTime(other.displayTime),
        fadeTime(other.fadeTime),
        afterFadeTime(other.afterFadeTime) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<LoadGameScene>(*this); }

  platform::SceneReference<platform::Image> logo;
  float displayTime = 2;
  float fadeTime = 0.2f;
  float afterFadeTime = 0.1f;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Optional("logo", logo); }

 protected:
  void OnFrameUpdate() override;
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  enum class Step { WaitFrame, Load, WaitLoad, Display, AfterFade, Done };

  void StartFade();

  Step step = Step::WaitFrame;
  double loadStart = 0;
  double waitUntil = 0;
  std::shared_ptr<platform::AsyncOperation> loading;
  std::shared_ptr<platform::Tween> fade;
};

}  // namespace project
