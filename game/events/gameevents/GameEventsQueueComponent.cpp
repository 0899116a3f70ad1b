/*
 * Saves and restores the queue as an ordered list of entity ids. Both methods must keep to the
 * same format, or existing saves become unreadable.
 */
#include "game/events/gameevents/GameEventsQueueComponent.h"

#include "framework/entities/core/EntityIdCollections.h"

namespace project {

void GameEventsQueueComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  core::WritePrimitivesCollection(writer, queue, context);
}

void GameEventsQueueComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) {
  queue = core::ReadEntityIdList(reader, context);
}

}  // namespace project
