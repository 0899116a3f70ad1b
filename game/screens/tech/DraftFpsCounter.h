#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/ui/Text.h"

namespace project {

// The developer's frame rate: every framesBuffer frames the text of its object shows the frames per
// second over them, with two decimals. Designer field: "framesBuffer" (80).
class DraftFpsCounter final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<DraftFpsCounter>(*this); }

  int framesBuffer = 80;

  void ResetCounters() {
    elapsedTime = 0;
    elapsedFrames = 0;
  }

 protected:
  void OnCreated() override;
  void OnEnabled() override { ResetCounters(); }
  void OnFrameUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("framesBuffer", framesBuffer); }

 private:
  platform::ObjectHandle<platform::Text> text;
  float elapsedTime = 0;
  int elapsedFrames = 0;
};

}  // namespace project
