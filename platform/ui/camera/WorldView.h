#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Picture;

// The flat world as the main camera sees it: the ground picture laid over its rectangle of the ground
// (x and z from groundMin to groundMax), then every running WorldMarker, each projected through the
// camera. It draws nothing while the camera is off. Meant for a canvas behind the UI; it takes no
// rays by default, so gestures over it reach the camera.
// Designer fields: "picture" (a location in the resources), "groundMin", "groundMax".
class WorldView final : public Graphic {
 public:
  WorldView() { raycastTarget = false; }
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<WorldView>(*this); }

  std::string picture;
  Vector2 groundMin{-50, -50};
  Vector2 groundMax{50, 50};

  void Draw(const UiDrawContext& context) const override;

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<const Picture> GetPicture() const;
  mutable std::shared_ptr<const Picture> picture_;
  mutable std::string pictureLooked_;
};

}  // namespace platform
