#pragma once

#include <memory>

#include "framework/services/signals/ISignalHandler.h"
#include "framework/services/time/IUpdatable.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// The scene-object side of a signal: a component of a visual-effect object that reacts to signals,
// may release itself after some game time, and hands its object back to the asset pool when it stops.
class EffectBehaviour : public platform::EngineComponent, public ISignalHandler, public IUpdatable, public platform::JsonFields {
 public:
  // Nothing while its object is inactive. Otherwise CustomStop, leaves the time system and its
  // handler's running handlers, and hands the object back.
  void Stop() override;
  virtual void CustomStop() {}
  // Ages by game time and stops once releaseAfter has passed.
  void OnUpdate(float gameDeltaTime) override;
  // With a release timer: the age starts at 0 and the behaviour ticks with game time.
  void SetReleaseTimerIfRequired();

  bool rootToAgent = false;
  bool hasReleaseTimer = false;
  float releaseAfter = 0;
  float elapsedTime = 0;

 protected:
  EffectBehaviour() = default;
  EffectBehaviour(const EffectBehaviour&) = default;

  // Stops when no game runs.
  void OnFrameUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

  std::weak_ptr<SignalsHandlerController> handlerController;

 private:
  std::shared_ptr<IUpdatable> Self();
};

}  // namespace core
