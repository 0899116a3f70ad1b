#pragma once

#include <memory>
#include <string>

#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace core {

// Names an engine scene.
class SceneInfo final : public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SceneInfo;

  SceneInfo() = default;
  explicit SceneInfo(std::string sceneName) : sceneName(std::move(sceneName)) {}
  explicit SceneInfo(BlankTag) {}

  // One tagged record; nothing is written as the None alias alone, so a record may hold no scene.
  static void WriteTagged(BinaryWriter& writer, const std::shared_ptr<SceneInfo>& info, SerializationContext* context);
  // Another record than a SceneInfo raises InvalidCastException.
  static std::shared_ptr<SceneInfo> ReadTagged(BinaryReader& reader, SerializationContext* context);

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::string sceneName;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("sceneName", sceneName); }
};

}  // namespace core
