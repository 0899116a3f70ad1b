#pragma once

#include <memory>

#include "framework/entities/core/EntityId.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

class Entity;

// Event arguments naming the entity a timer acts for.
class EntityArgs final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::EntityArgs;

  EntityArgs() = default;
  explicit EntityArgs(BlankTag) {}
  explicit EntityArgs(const Entity& entity);

  // The target's controller of class T, made and linked when absent; nothing when the target is gone.
  template <class T>
  std::shared_ptr<T> GetController() const;

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  EntityId target;
};

}  // namespace core

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"

namespace core {

template <class T>
std::shared_ptr<T> EntityArgs::GetController() const {
  const auto entity = EntityBindingsUtility::Entity(target);
  return entity ? EntityBindingsUtility::GetOrCreateController<T>(*entity) : nullptr;
}

}  // namespace core
