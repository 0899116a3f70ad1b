#pragma once

#include <memory>

#include "framework/services/time/IProgress.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// A bar that shows a progress source every frame while it has one (1 − progress when reversed).
// Designer field: "reverse".
class ProgressBar : public platform::EngineComponent, public platform::JsonFields {
 public:
  bool reverse = false;

  // Shows the current value at once and follows the source from then on; the bar keeps the source.
  void SetProgressSource(std::shared_ptr<IProgress> source, bool reversed);
  void RemoveProgress();
  const std::shared_ptr<IProgress>& Source() const { return source; }

  virtual void SetValue(float value) = 0;

 protected:
  ProgressBar() = default;
  // Settings only: a copy follows nothing.
  ProgressBar(const ProgressBar& other) : platform::EngineComponent(other), platform::JsonFields(other), reverse(other.reverse) {}

  void OnFrameUpdate() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("reverse", reverse); }

 private:
  void ShowSource();

  std::shared_ptr<IProgress> source;
};

}  // namespace core
