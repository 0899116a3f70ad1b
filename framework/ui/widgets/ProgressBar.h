#pragma once

#include <memory>

#include "framework/services/time/IProgress.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// A bar that shows a progress source every frame while it has one (1 − progress when reversed).
// With a fill speed its value rises at most that much a second of real time, also after the source is
// dropped, so a progress that jumps reads as a rising bar; it falls at once.
// Designer fields: "reverse", "fillSpeed" (0: the value at once).
class ProgressBar : public platform::EngineComponent, public platform::JsonFields {
 public:
  bool reverse = false;
  float fillSpeed = 0;

  // Shows the current value (at once the first time) and follows the source from then on; the bar
  // keeps the source.
  void SetProgressSource(std::shared_ptr<IProgress> source, bool reversed);
  // The bar stops once it shows the last value it followed.
  void RemoveProgress();
  const std::shared_ptr<IProgress>& Source() const { return source; }

  virtual void SetValue(float value) = 0;

 protected:
  ProgressBar() = default;
  // Settings only: a copy follows nothing.
  ProgressBar(const ProgressBar& other)
      : platform::EngineComponent(other), platform::JsonFields(other), reverse(other.reverse), fillSpeed(other.fillSpeed) {}

  void OnFrameUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("reverse", reverse);
    visitor.Field("fillSpeed", fillSpeed);
  }

 private:
  void ShowSource();

  std::shared_ptr<IProgress> source;
  float target = 0;
  float shown = 0;
  bool hasShown = false;
};

}  // namespace core
