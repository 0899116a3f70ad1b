/*
 * Turns a stored pick type into an entity, a description, a binary record or designer fields,
 * mostly by a switch on pickType. In binary form the type comes first and decides which payload
 * follows, so the branches of SaveBinary and LoadBinary must match. A strategy is held as an
 * object but written by name, and both readers look it up again through EntityPickStrategyLookup,
 * so the finder has to be installed before picks with strategies are read.
 */
#include "framework/entities/references/EntityPick.h"

#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityPickStrategyLookup.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace core {

namespace {

[[noreturn]] void ThrowUnknownType(PickType type) {
  throw platform::ArgumentOutOfRangeException(
      fmt::format("pickType: {} is no pick type (Parameter 'pickType')", static_cast<std::int32_t>(type)));
}

std::string NameOf(PickType type) {
  switch (type) {
    case PickType::None: return "None";
    case PickType::Context: return "Context";
    case PickType::Reference: return "Reference";
    case PickType::Specific: return "Specific";
    case PickType::EntityId: return "EntityId";
    case PickType::Strategy: return "Strategy";
  }
  ThrowUnknownType(type);
}

// A range test, which takes None as the lowest value and Strategy as the highest with no gaps
// between. A type added beyond Strategy would be refused until the upper bound moves.
bool IsKnown(PickType type) {
  return static_cast<std::int32_t>(type) >= static_cast<std::int32_t>(PickType::None) &&
         static_cast<std::int32_t>(type) <= static_cast<std::int32_t>(PickType::Strategy);
}

}  // namespace

std::shared_ptr<Entity> EntityPick::PickEntity(const std::shared_ptr<Entity>& context, const EntityFilter& filter) const {
  // An empty filter becomes a test for non-null, so test can be called in each branch. A caller's
  // own filter must cope with a null pointer: it is asked even when the context is null or the
  // reference or id resolves to nothing.
  const EntityFilter test = filter ? filter : EntityFilter([](const std::shared_ptr<Entity>& entity) { return entity != nullptr; });
  const auto passing = [&test](std::shared_ptr<Entity> entity) { return test(entity) ? entity : nullptr; };
  switch (pickType) {
    case PickType::Context: return passing(context);
    // GetRef needs a real entity to read from, so a null context ends here without the filter
    // being asked.
    case PickType::Reference: return context ? passing(EntityReferenceUtility::GetRef(*context, refContext)) : nullptr;
    case PickType::EntityId: return passing(EntityBindingsUtility::Entity(entityId));
    // The strategy gets test, not filter, so it never receives an empty function. The context is
    // not passed on.
    case PickType::Strategy: return strategy ? strategy->PickEntity(test) : nullptr;
    case PickType::Specific: throw platform::NotImplementedException("Picking an entity by its config (Specific) is not implemented");
    case PickType::None: break;
  }
  // Reached for None and also for a value outside the enum, which picks nothing here instead of
  // raising.
  return nullptr;
}

std::string EntityPick::ToString() const {
  // NameOf raises for an unknown type, so the switch below runs with one of the six.
  const std::string type = NameOf(pickType);
  switch (pickType) {
    case PickType::None: return fmt::format("[{} – не будет выбрана]", type);
    case PickType::Context: return fmt::format("[{} – сам контекст будет выбран]", type);
    case PickType::Reference: return fmt::format("[{} – будет выбрана из контекста по ссылке {}]", type, core::ToString(refContext));
    case PickType::Specific: return fmt::format("[{} – будет выбрана сущность с конфигом {}]", type, specific.value_or(""));
    case PickType::EntityId: return fmt::format("[{} – будет выбрана сущность с id {}]", type, entityId.ToString());
    case PickType::Strategy:
      return fmt::format("[{} – будет выбрана сущность по стратегии [{}], [{}]]", type, strategy ? strategy->Name() : "",
                         strategy ? strategy->ToString() : "");
  }
  ThrowUnknownType(pickType);
}

void EntityPick::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  // Checked before the first write, so a refused type leaves nothing half written.
  if (!IsKnown(pickType)) ThrowUnknownType(pickType);
  writer.WriteInt32(static_cast<std::int32_t>(pickType));
  switch (pickType) {
    case PickType::Reference: WriteTypeAlias(writer, refContext); break;
    case PickType::Specific: WriteObjectIfExists(writer, specific); break;
    case PickType::EntityId: BinarySerializerRuntime::Serialize(entityId, writer, context); break;
    case PickType::Strategy:
      // A missing strategy is written as an absent name, which LoadBinary reads back as null.
      WriteObjectIfExists(writer, strategy ? std::optional<std::string>(strategy->Name()) : std::nullopt);
      break;
    case PickType::None:
    case PickType::Context: break;
  }
}

// One method serves both directions. Optional text and the strategy pass through local strings,
// which are turned back into members after a read.
void EntityPick::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("pickType", pickType);
  visitor.Field("refContext", refContext);
  std::string specificText = specific.value_or("");
  visitor.Field("specific", specificText);
  // Copied before the visit so that the name read can be compared with the one held.
  const std::string heldStrategy = strategy ? strategy->Name() : "";
  std::string strategyName = heldStrategy;
  visitor.Field("strategy", strategyName);
  if (!visitor.IsReading()) return;
  // Unlike LoadBinary, designer data with an unknown type does not raise: the error is logged and
  // the type falls back to None.
  if (!IsKnown(pickType)) {
    platform::Log::Error(fmt::format("pickType: {} is no pick type in {}; nothing will be picked", static_cast<std::int32_t>(pickType),
                                     visitor.Origin()));
    pickType = PickType::None;
  }
  // Absent and empty text are written alike, so empty text is always read back as absent.
  specific = specificText.empty() ? std::nullopt : std::optional<std::string>(specificText);
  // An unchanged name keeps the strategy object already held and skips the lookup. With "a" held,
  // reading "a" changes nothing, reading empty text clears the strategy, and reading an unknown
  // "b" clears it and logs.
  if (strategyName == heldStrategy) return;
  strategy = strategyName.empty() ? nullptr : EntityPickStrategyLookup::Find(strategyName);
  if (!strategy && !strategyName.empty()) platform::Log::Error("[" + strategyName + " – стратегия поиска не добавлена в базу ассетов]");
}

void EntityPick::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  const auto type = static_cast<PickType>(reader.ReadInt32());
  // Validated before the assignment, so a refused type leaves the pick as it was.
  if (!IsKnown(type)) ThrowUnknownType(type);
  pickType = type;
  switch (pickType) {
    // Just the field of the loaded type is overwritten; when an existing pick is loaded again, the
    // other fields keep their earlier values.
    case PickType::Reference: refContext = ReadTypeAlias(reader); break;
    case PickType::Specific: specific = ReadStringIfExists(reader); break;
    case PickType::EntityId: BinarySerializerRuntime::DeserializeInto(entityId, reader, context); break;
    case PickType::Strategy: {
      // Cleared first so that an absent name does not leave the previous strategy in place.
      strategy = nullptr;
      const std::optional<std::string> name = ReadStringIfExists(reader);
      if (!name) break;
      strategy = EntityPickStrategyLookup::Find(*name);
      if (!strategy) platform::Log::Error("[" + *name + " – стратегия поиска не добавлена в базу ассетов]");
      break;
    }
    case PickType::None:
    case PickType::Context: break;
  }
}

}  // namespace core
