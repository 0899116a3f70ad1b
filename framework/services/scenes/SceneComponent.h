#pragma once

#include <memory>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/services/scenes/SceneInfo.h"
#include "platform/core/JsonFields.h"

namespace core {

// A scene named on an entity. Saved as one tagged SceneInfo, or the None alias for no scene.
class SceneComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SceneComponent;

  SceneComponent() = default;
  explicit SceneComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override { SceneInfo::WriteTagged(writer, sceneInfo, context); }
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override { sceneInfo = SceneInfo::ReadTagged(reader, context); }

  std::shared_ptr<SceneInfo> sceneInfo;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
