/*
 * Turns a gradient component into one draw command that carries both end colours, and maps its
 * direction to and from names in JSON. Blending between the ends is left to the renderer that
 * receives the command.
 */
#include "platform/ui/Gradient.h"

#include <array>

#include "platform/ui/EnumNames.h"

namespace platform {

namespace {

constexpr std::array<EnumName<GradientDirection>, 2> DirectionNames{
    {{GradientDirection::Vertical, "Vertical"}, {GradientDirection::Horizontal, "Horizontal"}}};

}  // namespace

void to_json(nlohmann::json& json, const GradientDirection& direction) {
  WriteEnumName<GradientDirection>(json, direction, DirectionNames);
}
void from_json(const nlohmann::json& json, GradientDirection& direction) {
  ReadEnumName<GradientDirection>(json, direction, DirectionNames, "gradient direction");
}

void Gradient::Draw(const UiDrawContext& context) const {
  DrawCommand command;
  command.kind = DrawKind::Gradient;
  command.rect = context.ToPixels(context.placement.CanvasRect());
  command.clip = context.clip;
  command.source = context.source;
  const Color tint = DrawnColor();
  // Tint and group alpha go into both ends alike, so a group alpha of 0.5 halves the opacity at
  // each end and keeps their ratio.
  command.color = color1 * tint;
  command.color.a *= context.alpha;
  command.secondColor = color2 * tint;
  command.secondColor.a *= context.alpha;
  command.gradientDirection = direction;
  context.renderer.Draw(command);
}

void Gradient::VisitJsonFields(JsonFieldVisitor& visitor) {
  Graphic::VisitJsonFields(visitor);
  visitor.Field("color1", color1);
  visitor.Field("color2", color2);
  visitor.Field("direction", direction);
}

}  // namespace platform
