#pragma once

#include <memory>
#include <vector>

#include "framework/entities/core/Component.h"
#include "game/life/races/AvatarAndAge.h"
#include "platform/core/JsonFields.h"

namespace project {

// The pictures of one avatar set by age. Designer data; lives in the blueprint.
class AvatarsComponent final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::AvatarsComponent;
  static constexpr bool ReadOnly = true;
  AvatarsComponent() = default;
  explicit AvatarsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The picture of the entry with the smallest maxAge not below the age; past every entry, the one
  // with the largest maxAge. Among equal maxAges the earlier entry. Nothing for an empty set.
  std::shared_ptr<const platform::Picture> GetAvatar(int age) const;

  std::vector<AvatarAndAge> avatarAndAges;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("avatarAndAges", avatarAndAges); }
};

}  // namespace project
