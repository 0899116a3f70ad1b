#pragma once

#include <memory>

#include "framework/entities/controllers/MainController.h"
#include "framework/ui/effects/VisualEffectOf.h"
#include "platform/engine/math/Vector3.h"
#include "platform/reactive/IDisposable.h"

namespace core {

// A marker that follows a character: each frame its object stands at the character's position plus
// the offset, and it stops once the character's entity is about to be destroyed. It is drawn where the
// world is drawn (a world marker below it): canvases here are always on the screen.
// Played with the character's main controller. Designer field: "offset".
class StickyEffect final : public VisualEffectOf<std::shared_ptr<MainController>> {
 public:
  StickyEffect() = default;
  StickyEffect(const StickyEffect& other) : VisualEffectOf<std::shared_ptr<MainController>>(other), offset(other.offset) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<StickyEffect>(*this); }

  platform::Vector3 offset;

  StickyEffect& SetOffset(platform::Vector3 value) {
    offset = value;
    return *this;
  }
  using VisualEffectOf<std::shared_ptr<MainController>>::Play;
  void Play(const std::shared_ptr<MainController>& controller) override;
  void Stop() override;
  bool IsActive() const { return isActive; }

 protected:
  void OnFrameUpdate() override;
  void OnDestroyed() override { EndSubscription(); }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void EndSubscription();

  std::weak_ptr<MainController> controller;
  bool isActive = false;
  platform::Disposable subscription;
};

}  // namespace core
