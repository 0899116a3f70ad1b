/*
 * Draws an image as at most one command, whose kind depends on what the image holds: a texture
 * wins over a picture, and with neither it is a plain rectangle. The picture is looked up from its
 * location on first need. The outcome, even an empty one, is kept until the location or picture is
 * set again or JSON is read.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Picture.h"
#include "platform/ui/EnumNames.h"
#include "platform/ui/ImageEffect.h"

namespace platform {

namespace {

constexpr std::array<EnumName<ImageType>, 2> TypeNames{{{ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}}};
constexpr std::array<EnumName<FillMethod>, 3> MethodNames{
    {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial360, "Radial360"}}};

}  // namespace

void to_json(nlohmann::json& json, const ImageType& type) { WriteEnumName<ImageType>(json, type, TypeNames); }
void from_json(const nlohmann::json& json, ImageType& type) { ReadEnumName<ImageType>(json, type, TypeNames, "image type"); }
void to_json(nlohmann::json& json, const FillMethod& method) { WriteEnumName<FillMethod>(json, method, MethodNames); }
void from_json(const nlohmann::json& json, FillMethod& method) {
  ReadEnumName<FillMethod>(json, method, MethodNames, "fill method");
}

void Image::SetPictureLocation(std::string location) {
  pictureLocation_ = std::move(location);
  picture_.reset();
  pictureLooked_ = false;
}

// The flag is set even when the lookup yields nothing, so a missing picture is not searched for on
// each draw. While there is no engine or it has no folders, the flag stays false and a later call
// tries again.
std::shared_ptr<const Picture> Image::GetPicture() const {
  if (!pictureLooked_ && !pictureLocation_.empty() && Engine::Exists() && Engine::Current().Application().HasFolders()) {
    pictureLooked_ = true;
    picture_ = Picture::AtLocation(pictureLocation_);
  }
  return picture_;
}

// Marks the lookup as done, so GetPicture returns exactly this object. Null also empties the
// location, which leaves the image without a picture.
void Image::SetPicture(std::shared_ptr<const Picture> picture) {
  pictureLocation_ = picture ? picture->Location() : std::string();
  picture_ = std::move(picture);
  pictureLooked_ = true;
}

void Image::SetFillAmount(float amount) { fill.amount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Draw(const UiDrawContext& context) const {
  DrawCommand command;
  command.rect = context.ToPixels(context.placement.CanvasRect());
  Color drawn = DrawnColor();
  drawn.a *= context.alpha;
  const auto object = GetSceneObject();
  // On gives null for an effect that would change nothing; the command then keeps mode None and
  // equals one made without an effect.
  if (const auto effect = object ? ImageEffect::On(*object) : nullptr) {
    drawn = ImageEffect::Apply(drawn, effect->effectMode, effect->effectFactor);
    command.effectMode = effect->effectMode;
    command.effectFactor = effect->effectFactor;
  }
  command.color = drawn;
  command.clip = context.clip;
  command.fill = fill;
  // The fill is public and can be written past SetFillAmount, so the command's copy is clamped
  // here: 1.3 is drawn as 1.
  command.fill.amount = std::clamp(fill.amount, 0.0f, 1.0f);
  command.preserveAspect = preserveAspect;
  command.source = context.source;
  // A Filled image at 0 sends no command at all, while a Simple one is sent whatever its amount.
  if (fill.type == ImageType::Filled && command.fill.amount <= 0) return;
  if (texture_) {
    command.kind = DrawKind::Texture;
    command.texture = texture_;
    command.textureVersion = texture_->Version();
  } else if (auto picture = GetPicture()) {
    command.kind = DrawKind::Picture;
    command.picture = std::move(picture);
  } else {
    command.kind = DrawKind::SolidRect;
  }
  context.renderer.Draw(command);
}

void Image::VisitReferences(TemplateReferenceVisitor& visitor) {
  // GetPicture comes last because it may start a lookup, which the earlier tests rule out when it
  // could not succeed. A picture found here is kept for drawing.
  if (visitor.Origin().empty() || pictureLocation_.empty() || !Engine::Exists() ||
      !Engine::Current().Application().HasFolders() || GetPicture())
    return;
  Log::Error("The picture '" + pictureLocation_ + "' of an image in " + std::string(visitor.Origin()) +
             " is not in the resources folder");
}

void Image::VisitJsonFields(JsonFieldVisitor& visitor) {
  Graphic::VisitJsonFields(visitor);
  visitor.Field("picture", pictureLocation_);
  visitor.Field("type", fill.type);
  visitor.Field("fillMethod", fill.method);
  visitor.Field("fillAmount", fill.amount);
  visitor.Field("fillOrigin", fill.origin);
  visitor.Field("fillClockwise", fill.clockwise);
  visitor.Field("preserveAspect", preserveAspect);
  // Reading writes the members directly, past the setters, so their clamp and cache reset are
  // repeated here. Without the reset, a picture found for the old location would go on being
  // drawn.
  if (visitor.IsReading()) {
    fill.amount = std::clamp(fill.amount, 0.0f, 1.0f);
    picture_.reset();
    pictureLooked_ = false;
  }
}

}  // namespace platform
