#pragma once

#include <memory>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/services/scenes/SceneInfo.h"
#include "platform/core/JsonFields.h"

namespace core {

// Kept for old saves: the default scene of a session. Saved as one tagged SceneInfo, or the None
// alias for no scene.
class SessionScenes final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SessionScenes;

  SessionScenes() = default;
  explicit SessionScenes(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override { SceneInfo::WriteTagged(writer, defaultScene, context); }
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override { defaultScene = SceneInfo::ReadTagged(reader, context); }

  std::shared_ptr<SceneInfo> defaultScene;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
