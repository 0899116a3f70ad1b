#pragma once

#include "framework/foundation/registry/ITypeAlias.h"

namespace core {

class BinaryReader;
class BinaryWriter;
class SerializationContext;

// A record with a binary body. LoadBinary fills an object made blank by the registry,
// so it sets every field it needs. The context may be null (the header itself is written without one).
class IBinarySerializable : public virtual ITypeAlias {
 public:
  virtual void SaveBinary(BinaryWriter& writer, SerializationContext* context) const = 0;
  virtual void LoadBinary(BinaryReader& reader, SerializationContext* context) = 0;

  IBinarySerializable* AsBinarySerializable() final { return this; }
  const IBinarySerializable* AsBinarySerializable() const final { return this; }
};

}  // namespace core
