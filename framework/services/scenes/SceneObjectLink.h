/*
 * Declares a component whose whole saved state is one text id, written without its alias.
 */
#pragma once

#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// Kept for old saves: a scene object named by a text id.
class SceneObjectLink final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SceneObjectLink;

  SceneObjectLink() = default;
  explicit SceneObjectLink(std::string sceneObjectId) : sceneObjectId(std::move(sceneObjectId)) {}
  // The tag only selects this constructor; the id stays empty until LoadBinary fills it.
  explicit SceneObjectLink(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // May be empty, as nothing here checks it.
  std::string sceneObjectId;
};

}  // namespace core
