#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/entities/references/ObjectReference.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// An entity's references to run-time objects. They live only while the program runs: the body is
// empty both ways, so a loaded or copied entity starts without them.
class ObjectReferences final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ObjectReferences;

  ObjectReferences() = default;
  explicit ObjectReferences(BlankTag) {}

  std::vector<ObjectReference>& References() { return refs; }
  const std::vector<ObjectReference>& References() const { return refs; }

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter&, SerializationContext*) const override {}
  void LoadBinary(BinaryReader&, SerializationContext*) override { refs.clear(); }

 private:
  std::vector<ObjectReference> refs;
};

}  // namespace core
