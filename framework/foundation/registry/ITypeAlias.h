#pragma once

#include "framework/foundation/registry/TypeAlias.h"

namespace core {

class Component;
class IBinarySerializable;

// Every record, component, controller and message answers the alias it is saved and built under.
// Spelled GetTypeAlias because a member cannot share the name of the TypeAlias type it returns.
class ITypeAlias {
 public:
  virtual ~ITypeAlias() = default;
  virtual TypeAlias GetTypeAlias() const = 0;

  // The record's binary form, or nothing for a record kept as field JSON. The serializer asks this on
  // every record; it spares a cross-cast through the virtual base.
  virtual IBinarySerializable* AsBinarySerializable() { return nullptr; }
  virtual const IBinarySerializable* AsBinarySerializable() const { return nullptr; }
  // The same for the entity layer's component base, which a loaded store asks of every record.
  virtual Component* AsComponent() { return nullptr; }
  virtual const Component* AsComponent() const { return nullptr; }
};

// Tag for the blank constructor: fields zero, false or empty, no construction logic run.
// Every registered class provides explicit T(BlankTag) for loaders to fill.
struct BlankTag {
  explicit BlankTag() = default;
};
inline constexpr BlankTag Blank{};

}  // namespace core
