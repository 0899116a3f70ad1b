/*
 * Round-trips lists of entity ids through the primitive collection format and checks that damaged
 * lists raise. A list is a count, in four bytes or one depending on isByteLength, followed by ids
 * of seven bytes that each carry their class tag. Writer and reader must be given the same flag,
 * since the bytes do not record it.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/core/EntityIdCollections.h"
#include "platform/core/Exceptions.h"

namespace core::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const std::vector<EntityId>& ids, bool isByteLength) {
  BinaryWriter writer;
  WritePrimitivesCollection(writer, ids, nullptr, isByteLength);
  return writer.TakeBytes();
}

// Also expects the reader to be at the end, so a list that leaves bytes unread fails.
std::vector<EntityId> Read(const Bytes& bytes, bool isByteLength) {
  BinaryReader reader(bytes);
  auto ids = ReadEntityIdList(reader, nullptr, isByteLength);
  EXPECT_TRUE(reader.AtEnd());
  return ids;
}

TEST(EntityIdCollectionsTest, CountThenTaggedIds) {
  const std::vector<EntityId> ids{{10000, DimensionName::Game}, {10001, DimensionName::Application}};
  const Bytes fourByte{0x02, 0x00, 0x00, 0x00,                         // count
                       0xEA, 0x03, 0x10, 0x27, 0x00, 0x00, 0x1E,       // 1002, 10000, Game
                       0xEA, 0x03, 0x11, 0x27, 0x00, 0x00, 0x0A};      // 1002, 10001, Application
  // Drops three of the four count bytes; the one left over is 0x00 and is then overwritten with
  // the count 2. The ids themselves are the same in both forms.
  Bytes oneByte(fourByte.begin() + 3, fourByte.end());
  oneByte[0] = 0x02;
  for (const auto& [isByteLength, bytes] : {std::pair{false, fourByte}, std::pair{true, oneByte}}) {
    EXPECT_EQ(Written(ids, isByteLength), bytes) << isByteLength;
    EXPECT_EQ(Read(bytes, isByteLength), ids) << isByteLength;
  }
  EXPECT_EQ(Written({}, false), (Bytes{0, 0, 0, 0}));
  EXPECT_TRUE(Read(Bytes{0, 0, 0, 0}, false).empty());
}

TEST(EntityIdCollectionsTest, MalformedListsRaise) {
  // Claims 0x7FFFFFFF ids but carries just one, so the count must not be taken at its word.
  const Bytes hostileCount{0xFF, 0xFF, 0xFF, 0x7F, 0xEA, 0x03, 0x10, 0x27, 0x00, 0x00, 0x1E};
  // Two ids need 14 bytes and 13 follow the count, so the second id ends one byte early.
  const Bytes shortOfOneId{0x02, 0x00, 0x00, 0x00, 0xEA, 0x03, 0x10, 0x27, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  for (const Bytes& bytes : {hostileCount, shortOfOneId}) {
    BinaryReader reader(bytes);
    EXPECT_THROW(ReadEntityIdList(reader, nullptr), platform::SerializationException);
  }
  // An element of another registered class (a SerializationContext header) is a cast error.
  const Bytes header{0x01, 0x00, 0x00, 0x00, 0xF0, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  // The data is complete and its tag is known, which is why the error is about the class and not
  // about serialization.
  BinaryReader reader(header);
  EXPECT_THROW(ReadEntityIdList(reader, nullptr), platform::InvalidCastException);
}

}  // namespace
}  // namespace core::testing
