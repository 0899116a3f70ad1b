#pragma once

#include <memory>
#include <string>

#include "framework/ui/handlers/ITransition.h"
#include "framework/ui/handlers/TransitionInfo.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/tweens/Tween.h"

namespace core {

// A transition played by one tween, built on first use with the info's ease and delay, paused, and
// kept after it completes: every Play restarts it. Designer field: "info".
class TweenTransition : public ITransition, public platform::JsonFields {
 public:
  TransitionInfo info;

  // A copy shares the settings, not the tween.
  TweenTransition() = default;
  TweenTransition(const TweenTransition& other) : ITransition(other), platform::JsonFields(other), info(other.info) {}
  TweenTransition& operator=(const TweenTransition&) = delete;

  const std::shared_ptr<platform::Tween>& Tween();
  void Interrupt() override;
  bool CanHandle(TransitionMode mode) const override { return SharesBit(mode, info.mode); }

  // The template references of the record, named under the field that holds it.
  virtual void VisitReferences(platform::TemplateReferenceVisitor& visitor, const std::string& field) = 0;

 protected:
  virtual std::shared_ptr<platform::Tween> BaseTween() = 0;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("info", info); }

 private:
  std::shared_ptr<platform::Tween> tween;
};

}  // namespace core
