#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/IDisposable.h"

namespace core {

// Plays an effect under its root on each click of a clickable widget, at most once in its repeat
// interval (real time). Designer fields: "clickableSource", "root" (paths), "effect" (an asset id),
// "minRepeatInterval" (0.4).
class EffectClickHandler final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  EffectClickHandler() = default;
  // Settings only: the copy has heard no click.
  EffectClickHandler(const EffectClickHandler& other)
      : platform::EngineComponent(other), platform::JsonFields(other), platform::ITemplateReferences(other),
        clickableSource(other.clickableSource), root(other.root), effect(other.effect), minRepeatInterval(other.minRepeatInterval) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<EffectClickHandler>(*this); }

  platform::SceneReference<platform::SceneObject> clickableSource;
  platform::SceneReference<platform::SceneObject> root;
  std::string effect;
  float minRepeatInterval = 0.4f;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnStarted() override;
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void OnClicked();

  // The first click always plays.
  double lastClick = -std::numeric_limits<double>::infinity();
  platform::Disposable subscription;
};

}  // namespace core
