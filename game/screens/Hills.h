#pragma once

#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Texture.h"

namespace project {

// Two rows of rolling hills filling the rectangle from below, drawn for the rectangle's size in screen
// pixels whenever that size changes, so they are sharp on every window. The waves are measured in the
// rectangle's height: a wider window shows more of them, never stretched ones.
// Designer fields: "backColor", "frontColor" (and the graphic's "color" tint, "raycastTarget").
class Hills final : public platform::Graphic {
 public:
  Hills() = default;
  // Settings only: a copy draws its own pixels.
  Hills(const Hills& other) : platform::Graphic(other), backColor(other.backColor), frontColor(other.frontColor) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<Hills>(*this); }

  platform::Color backColor{0.47f, 0.72f, 0.42f, 1};
  platform::Color frontColor{0.36f, 0.62f, 0.35f, 1};

  void Draw(const platform::UiDrawContext& context) const override;

  // The pixels of the last drawing; nothing before the first.
  std::shared_ptr<const platform::Texture> Drawn() const { return texture_; }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void Paint(int width, int height) const;

  mutable std::shared_ptr<platform::Texture> texture_;
  mutable platform::Color paintedBack_;
  mutable platform::Color paintedFront_;
};

}  // namespace project
