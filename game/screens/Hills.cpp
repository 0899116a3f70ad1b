#include "game/screens/Hills.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/DrawCommand.h"
#include "platform/ui/IUiRenderer.h"
#include "platform/ui/UiDrawContext.h"

namespace project {

namespace {

// The largest texture side the renderer takes.
constexpr int MaxSide = 16384;

// Where a hill's crest is at x, in pixels from the top of the rectangle; x and the wave are measured in
// the rectangle's height.
float Crest(float x, float height, float level, float amplitude, float wavelength, float phase) {
  return height * (level + amplitude * std::sin(2 * std::numbers::pi_v<float> * x / (wavelength * height) + phase));
}

// How much of the pixel row starting at y lies below the crest: an edge one pixel wide.
float Below(float y, float crest) { return std::clamp(y + 1 - crest, 0.0f, 1.0f); }

platform::Color Over(platform::Color base, platform::Color top, float coverage) {
  const float alpha = top.a * coverage + base.a * (1 - top.a * coverage);
  if (alpha <= 0) return platform::Color::Clear();
  const auto mix = [&](float b, float t) { return (t * top.a * coverage + b * base.a * (1 - top.a * coverage)) / alpha; };
  return {mix(base.r, top.r), mix(base.g, top.g), mix(base.b, top.b), alpha};
}

}  // namespace

void Hills::Draw(const platform::UiDrawContext& context) const {
  platform::DrawCommand command;
  command.rect = context.ToPixels(context.placement.CanvasRect());
  const int width = static_cast<int>(std::lround(command.rect.width));
  const int height = static_cast<int>(std::lround(command.rect.height));
  command.color = DrawnColor();
  command.color.a *= context.alpha;
  if (command.color.a <= 0 || width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) return;
  if (!texture_ || texture_->Width() != width || texture_->Height() != height || paintedBack_ != backColor ||
      paintedFront_ != frontColor)
    Paint(width, height);
  command.kind = platform::DrawKind::Texture;
  command.texture = texture_;
  command.textureVersion = texture_->Version();
  command.clip = context.clip;
  command.source = context.source;
  context.renderer.Draw(command);
}

void Hills::Paint(int width, int height) const {
  texture_ = std::make_shared<platform::Texture>(width, height);
  const float h = static_cast<float>(height);
  for (int x = 0; x < width; ++x) {
    const float centre = static_cast<float>(x) + 0.5f;
    const float back = Crest(centre, h, 0.25f, 0.13f, 2.6f, 0.4f);
    const float front = Crest(centre, h, 0.58f, 0.12f, 1.9f, 2.0f);
    // The texture starts clear: only the rows from the back crest down are painted.
    for (int y = std::max(0, static_cast<int>(back) - 1); y < height; ++y) {
      const float row = static_cast<float>(y);
      platform::Color pixel = Over(platform::Color::Clear(), backColor, Below(row, back));
      pixel = Over(pixel, frontColor, Below(row, front));
      texture_->SetPixel(x, y, pixel);
    }
  }
  texture_->Apply();
  paintedBack_ = backColor;
  paintedFront_ = frontColor;
}

void Hills::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  platform::Graphic::VisitJsonFields(visitor);
  visitor.Field("backColor", backColor);
  visitor.Field("frontColor", frontColor);
}

}  // namespace project
