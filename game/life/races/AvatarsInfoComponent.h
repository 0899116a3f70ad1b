#pragma once

#include <memory>
#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

class Avatars;

// The avatar set a creature shows, by the set's blueprint id; "" until one is chosen.
class AvatarsInfoComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::AvatarsInfoComponent;
  AvatarsInfoComponent() = default;
  explicit AvatarsInfoComponent(core::BlankTag) {}

  const std::string& AvatarId() const { return avatarId; }
  void SetAvatarId(std::string id) { avatarId = std::move(id); }
  // The avatars manager's set of the id; nothing for an unknown id or before the manager exists.
  std::shared_ptr<Avatars> GetAvatars() const;

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::string avatarId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("avatarId", avatarId); }
};

}  // namespace project
