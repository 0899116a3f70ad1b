/*
 * Picks the picture or the text by type, then tweens its colour from the present value to that of
 * the state. Both are handled as a Graphic, so one tween serves either kind. The type also decides
 * which reference must be bound, and it is stored in JSON by name.
 */
#include "framework/ui/transitions/ColorTransition.h"

#include <array>

#include "platform/tweens/Tweens.h"
#include "platform/ui/EnumNames.h"

namespace core {

namespace {

constexpr std::array<platform::EnumName<ColorTransitionType>, 2> TypeNames{
    {{ColorTransitionType::Picture, "Picture"}, {ColorTransitionType::Text, "Text"}}};

}  // namespace

void to_json(nlohmann::json& json, const ColorTransitionType& type) {
  platform::WriteEnumName<ColorTransitionType>(json, type, TypeNames);
}
void from_json(const nlohmann::json& json, ColorTransitionType& type) {
  platform::ReadEnumName<ColorTransitionType>(json, type, TypeNames, "colour transition type");
}

std::shared_ptr<platform::Graphic> ColorTransition::Target() const {
  switch (type) {
    case ColorTransitionType::Picture: return picture.Get();
    case ColorTransitionType::Text: return text.Get();
  }
  // Reached only when type holds a value outside the two enumerators, as a cast could give; no
  // tween is started then.
  return nullptr;
}

void ColorTransition::PerformTransition(platform::Color color) {
  const auto graphic = Target();
  // Leaving here does not touch an earlier tween, which is killed only by Play below.
  if (!graphic) return;
  const platform::ObjectHandle<platform::Graphic> handle(graphic);
  auto change = platform::Tweens::To(
      [handle] {
        const auto live = handle.Get();
        return live ? live->color : platform::Color::Clear();
      },
      [handle](const platform::Color& value) {
        if (const auto live = handle.Get()) live->color = value;
      },
      color, duration);
  // Target and ease are set before the move, because change is empty after it.
  change->SetTarget(graphic).SetEase(ease);
  tween.Play(std::move(change));
}

void ColorTransition::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  // Only the reference in use is required, so type must already hold its loaded value when the
  // references are visited.
  if (type == ColorTransitionType::Picture)
    visitor.Required("picture", picture);
  else
    visitor.Optional("picture", picture);
  if (type == ColorTransitionType::Text)
    visitor.Required("text", text);
  else
    visitor.Optional("text", text);
}

void ColorTransition::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("type", type);
  visitor.Field("picture", picture);
  visitor.Field("text", text);
  visitor.Field("ease", ease);
  visitor.Field("duration", duration);
  visitor.Field("normal", normal);
  visitor.Field("enablePressedTransition", enablePressedTransition);
  visitor.Field("pressed", pressed);
  visitor.Field("enableDisabledTransition", enableDisabledTransition);
  visitor.Field("disabled", disabled);
}

}  // namespace core
