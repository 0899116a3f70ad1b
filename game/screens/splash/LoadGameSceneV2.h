#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/engine/scenes/AsyncOperation.h"
#include "platform/ui/Image.h"

namespace project {

// The other splash: a background over the whole screen and the logo in the place a 1080 × 1920 portrait
// layout gives it, scaled to this screen (by width on screens taller than 1.76, else by height), shown
// until the game scene, loaded one frame after the start, is in; then the component disables itself
// and the two pictures are no longer drawn. It does not unload the splash scene.
// The pictures are two images on a canvas of screen pixels, placed from the top left.
// Designer fields: "background", "logo" (paths), "displayTime" (2, not used).
class LoadGameSceneV2 final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  static constexpr float refOffsetX = 378;
  static constexpr float refOffsetY = 937;
  static constexpr float refLogoWidth = 324;
  static constexpr float refLogoHeight = 284;

  LoadGameSceneV2() = default;
  LoadGameSceneV2(const LoadGameSceneV2& other)
      : platform::EngineComponent(other),
        platform::JsonFields(other),
        platform::ITemplateReferences(other),
        background(other.background),
        logo(other.logo),
        displayTime(other.displayTime) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<LoadGameSceneV2>(*this); }

  platform::SceneReference<platform::Image> background;
  platform::SceneReference<platform::Image> logo;
  float displayTime = 2;

  int width = 0;
  int height = 0;
  float offsetX = 0;
  float offsetY = 0;
  float logoWidth = 0;
  float logoHeight = 0;

  // The screen's size and the logo's rectangle on it.
  void Measure();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override {
    visitor.Optional("background", background);
    visitor.Optional("logo", logo);
  }

 protected:
  void OnStarted() override;
  void OnFrameUpdate() override;
  void OnDisabled() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Place();

  bool waitedFrame = false;
  std::shared_ptr<platform::AsyncOperation> loading;
};

}  // namespace project
