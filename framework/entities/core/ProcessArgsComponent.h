/*
 * Attaches an outcome record, which may be absent, to an entity and its saved data.
 */
#pragma once

#include <memory>

#include "framework/entities/core/Component.h"
#include "framework/entities/core/ProcessArgs.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// Holds a state machine's outcome record on an entity.
class ProcessArgsComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ProcessArgsComponent;

  // Starts with a successful record without messages, ready to be written to.
  ProcessArgsComponent() : processArgs(std::make_shared<ProcessArgs>()) {}
  // Leaves the pointer null and allocates no record.
  explicit ProcessArgsComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // Can be null after blank construction or loading, so check it before use.
  std::shared_ptr<ProcessArgs> processArgs;
};

}  // namespace core
