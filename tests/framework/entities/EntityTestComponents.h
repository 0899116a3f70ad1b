/*
 * Provides small components and an in-memory blueprint for entity tests. The components differ in
 * what they support: two carry a value through binary saving, one has no binary form and is marked
 * read-only, and one notes its creation callback. Each gives the same alias as a static constant
 * and through GetTypeAlias, so it can be looked up by class or by instance. The blueprint searches
 * its list by that alias or by a predicate.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/entities/core/Component.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/IEntityBlueprint.h"
#include "framework/entities/core/IOnAfterCreatedCallbackReceiver.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core::testing {

// Components of the entity tests, filed under aliases that no class of the program carries.
class ProbeComponent : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SaveInfoComponent;  // 5039
  explicit ProbeComponent(BlankTag) {}
  ProbeComponent() = default;
  explicit ProbeComponent(std::int32_t value) : value(value) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  // Writes one 32-bit integer and nothing else; LoadBinary must read exactly the same, or whatever
  // follows in the stream is misread.
  void SaveBinary(BinaryWriter& writer, SerializationContext*) const override { writer.WriteInt32(value); }
  void LoadBinary(BinaryReader& reader, SerializationContext*) override { value = reader.ReadInt32(); }
  std::int32_t value = 0;
};

class NamedProbeComponent : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::EquipmentBuff;  // 20076
  explicit NamedProbeComponent(BlankTag) {}
  NamedProbeComponent() = default;
  explicit NamedProbeComponent(std::string name) : name(std::move(name)) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext*) const override { writer.WriteString(name); }
  void LoadBinary(BinaryReader& reader, SerializationContext*) override { name = reader.ReadString(); }
  std::string name;
};

class SharedSettingsProbe : public Component {
 public:
  static constexpr TypeAlias Alias = TypeAlias::BigNumbersSettingsComponent;  // 20003
  SharedSettingsProbe() = default;
  explicit SharedSettingsProbe(BlankTag) {}
  // A constant of the class, not a virtual method: it can be read only where the concrete type is
  // known, not through a Component reference.
  static constexpr bool ReadOnly = true;
  TypeAlias GetTypeAlias() const override { return Alias; }
  int setting = 0;
};

class CreatedProbe : public Component, public IBinarySerializable, public IOnAfterCreatedCallbackReceiver {
 public:
  static constexpr TypeAlias Alias = TypeAlias::GameEventLogEntry;  // 20049
  CreatedProbe() = default;
  explicit CreatedProbe(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  // Writes nothing, so owner and createdCalls do not survive saving and loading.
  void SaveBinary(BinaryWriter&, SerializationContext*) const override {}
  void LoadBinary(BinaryReader&, SerializationContext*) override {}
  // Holds the entity weakly, so the probe does not keep it alive, and counts calls so that a
  // repeated callback shows up.
  void OnAfterCreated(Entity& entity) override { owner = entity.weak_from_this(); ++createdCalls; }
  std::weak_ptr<Entity> owner;
  int createdCalls = 0;
};

// A blueprint of fixed components, found by the id it is installed under.
class FakeBlueprint : public IEntityBlueprint {
 public:
  // The first match in list order wins, so a later component with the same alias is hidden. The
  // stored pointer itself is returned, not a clone, and entries must not be null.
  ComponentPtr GetComponent(TypeAlias alias) const override {
    for (const auto& component : components)
      if (component->GetTypeAlias() == alias) return component;
    return nullptr;
  }
  ComponentPtr FindComponent(const std::function<bool(const Component&)>& matches) const override {
    for (const auto& component : components)
      if (matches(*component)) return component;
    return nullptr;
  }
  std::vector<ComponentPtr> components;
};

}  // namespace core::testing
