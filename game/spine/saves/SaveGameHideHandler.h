#pragma once

#include <memory>

#include "framework/ui/handlers/ElementHideHandler.h"

namespace project {

// Saves the game when its screen hides: ten frames later (the hide's own work done), an automatic
// save through the game cycle, which makes it only while saving is allowed, with a cloud copy that
// ignores the cloud interval when saveToCloud is set. Designer fields: "mode", "saveToCloud" (false).
class SaveGameHideHandler final : public core::ElementHideHandler {
 public:
  static constexpr int FramesBeforeSaving = 10;

  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SaveGameHideHandler>(*this); }

  bool saveToCloud = false;

  void OnHide(core::UIElement& element, core::TransitionMode mode) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    core::ElementHideHandler::VisitJsonFields(visitor);
    visitor.Field("saveToCloud", saveToCloud);
  }
};

}  // namespace project
