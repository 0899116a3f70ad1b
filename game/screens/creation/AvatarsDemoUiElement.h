/*
 * Previews an avatar set at one fixed age: OnShow asks the set for its picture at ShownAge and
 * hands it to the image, which both visitors expose under the same name.
 */
#pragma once

#include <memory>

#include "framework/ui/elements/UIElementOf.h"
#include "game/life/races/Avatars.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/Image.h"

namespace project {

// Shows an avatar set as its picture of a five-year-old, in its image. Designer field: "avatar" (path).
class AvatarsDemoUiElement final : public core::UIElementOf<Avatars>, public platform::ITemplateReferences {
 public:
  // Goes to GetAvatar as the age, so the preview does not depend on how old a hero is.
  static constexpr int ShownAge = 5;

  AvatarsDemoUiElement() = default;
  AvatarsDemoUiElement(const AvatarsDemoUiElement& other)
      : core::UIElementOf<Avatars>(other), platform::ITemplateReferences(other), avatar(other.avatar) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<AvatarsDemoUiElement>(*this); }

  platform::SceneReference<platform::Image> avatar;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("avatar", avatar); }

 protected:
  void OnShow(std::shared_ptr<Avatars> avatars) override {
    // The set is read only when the image resolves, and it must not be null then.
    if (const auto image = avatar.Get()) image->SetPicture(avatars->GetAvatar(ShownAge));
  }
  // The base class visits its own fields first, then the image reference is added.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    core::UIElementOf<Avatars>::VisitJsonFields(visitor);
    visitor.Field("avatar", avatar);
  }
};

}  // namespace project
