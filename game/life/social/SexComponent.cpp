/*
 * Records two separate lists of entity ids, partners and adultereds, each without duplicates and
 * in the order first added. Holding ids instead of pointers keeps no entity alive and lets the
 * lists be saved directly. Membership checks compare ids alone, while Partners and Adultereds turn
 * ids into entities on each call.
 */
#include "game/life/social/SexComponent.h"

#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"

namespace project {

namespace {

// The check before adding is what keeps the lists free of duplicates, so every insertion has to go
// through here; ReadIds does so too.
void AddOnce(std::vector<core::EntityId>& ids, const core::EntityId& id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

bool Holds(const std::vector<core::EntityId>& ids, const core::EntityId& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// An id that no longer resolves is left out of the result but stays in the stored list. With three
// ids and one entity gone, two entities are returned, while Holds still finds all three ids.
std::vector<std::shared_ptr<core::Entity>> Resolved(const std::vector<core::EntityId>& ids) {
  std::vector<std::shared_ptr<core::Entity>> entities;
  for (const core::EntityId& id : ids)
    if (auto entity = core::EntityBindingsUtility::Entity(id)) entities.push_back(std::move(entity));
  return entities;
}

void WriteIds(core::BinaryWriter& writer, const std::vector<core::EntityId>& ids, core::SerializationContext* context) {
  if (!core::WriteGeneralCollectionData(writer, ids.size(), context)) return;
  for (const core::EntityId& id : ids) core::BinarySerializerRuntime::Serialize(id, writer, context);
}

// Duplicates in a stream are kept once, as adding them would.
std::vector<core::EntityId> ReadIds(core::BinaryReader& reader, core::SerializationContext* context) {
  const std::int32_t count = core::ReadCollectionLength(reader);
  std::vector<core::EntityId> ids;
  // A duplicate is still read in full before it is dropped, which keeps the stream in position for
  // the data that follows. A stream of A, A, B takes three reads and gives A, B.
  for (std::int32_t i = 0; i < count; ++i) AddOnce(ids, *core::BinarySerializerRuntime::Deserialize<core::EntityId>(reader, context));
  return ids;
}

}  // namespace

// Changes this component's list alone; the partner's own component must be told separately if the
// record is to be mutual.
void SexComponent::HaveSexWith(const core::Entity& partner) { AddOnce(partners, partner.Id()); }

bool SexComponent::HasSexWith(const core::Entity& partner) const { return Holds(partners, partner.Id()); }

void SexComponent::AdultereTo(const core::Entity& cheatedOn) { AddOnce(adultereds, cheatedOn.Id()); }

bool SexComponent::IsAdultered(const core::Entity& cheatedOn) const { return Holds(adultereds, cheatedOn.Id()); }

std::vector<std::shared_ptr<core::Entity>> SexComponent::Partners() const { return Resolved(partners); }

std::vector<std::shared_ptr<core::Entity>> SexComponent::Adultereds() const { return Resolved(adultereds); }

// Both lists have the same layout, so nothing in the stream tells them apart but their order.
// LoadBinary must read partners first, or the two would silently change places.
void SexComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  WriteIds(writer, partners, context);
  WriteIds(writer, adultereds, context);
}

void SexComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) {
  partners = ReadIds(reader, context);
  adultereds = ReadIds(reader, context);
}

}  // namespace project
