#pragma once

#include <span>
#include <vector>

#include "framework/entities/core/EntityId.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "framework/foundation/serialization/SerializationContext.h"

// The collection form of entity ids, beside the shared encodings of BinarySerializationExtensions.h
// (which cannot know ids): the count header, then each id as its tagged record (7 bytes).
namespace core {

void WritePrimitivesCollection(BinaryWriter& writer, std::span<const EntityId> ids, SerializationContext* context,
                               bool isByteLength = false);
// Each element read by the typed record reader: a record of another class raises InvalidCastException.
std::vector<EntityId> ReadEntityIdList(BinaryReader& reader, SerializationContext* context, bool isByteLength = false);

}  // namespace core
