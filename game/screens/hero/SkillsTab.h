#pragma once

#include <memory>

#include "framework/ui/elements/UIElement.h"

namespace project {

// The skills tab's own element in the profile; showing it changes nothing.
class SkillsTab final : public core::UIElement {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SkillsTab>(*this); }

 protected:
  void OnShow(const core::UiContext&, core::TransitionMode) override {}
};

}  // namespace project
