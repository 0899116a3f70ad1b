#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/life/creatures/CharacterStatus.h"

namespace project {

// Whether a creature lives. Added at run time, never written on a blueprint.
class CharacterStatusComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CharacterStatusComponent;

  CharacterStatusComponent() = default;
  explicit CharacterStatusComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // Only the status; a loaded component launches the death event again.
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  CharacterStatus status = CharacterStatus::None;
  // The missing and destroy effects clear it just before they kill, so that death launches no event.
  bool isLaunchOnDieEvent = true;
};

}  // namespace project
