/*
 * Checks the primitive layer of the binary format: BinaryWriter appends values to a byte buffer,
 * and BinaryReader takes them back in the same order. The stream has no type marks, so a reader
 * must ask for the types in the order they were written. Some tests compare exact bytes, others
 * send values through both classes, and the rest feed hand-made bytes to the reader to see how it
 * fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "platform/core/Exceptions.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BinaryWriterTest, PrimitivesAreLittleEndian) {
  BinaryWriter writer;
  writer.WriteBool(true);
  writer.WriteByte(0xAB);
  writer.WriteUInt16(1008);
  writer.WriteInt32(-2);
  writer.WriteInt64(0x0102030405060708);
  writer.WriteSingle(1.0f);
  // 1008 is 0x03F0 and goes out as F0 03, -2 is FE FF FF FF in two's complement, and 1.0f has the
  // bits 3F800000, so its bytes end in 80 3F.
  EXPECT_EQ(writer.Bytes(), (Bytes{0x01, 0xAB, 0xF0, 0x03, 0xFE, 0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03,
                                   0x02, 0x01, 0x00, 0x00, 0x80, 0x3F}));
}

TEST(BinaryWriterTest, StringLengthUsesSevenBitGroups) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // Each byte holds seven bits, lowest group first, with the high bit set while more follow: 300
  // is 2 * 128 + 44, so 44 becomes 0xAC and 2 follows.
  const Case cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}}};
  for (const auto& c : cases) {
    BinaryWriter writer;
    writer.WriteString(std::string(c.length, 'x'));
    const Bytes& bytes = writer.Bytes();
    // Must stop here on a mismatch, since the slice below needs at least the prefix length.
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix) << c.length;

    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadString().size(), c.length);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(BinaryWriterTest, StringsAreUtf8ByteCounted) {
  BinaryWriter writer;
  writer.WriteString("Тип");
  EXPECT_EQ(writer.Bytes(), (Bytes{0x06, 0xD0, 0xA2, 0xD0, 0xB8, 0xD0, 0xBF}));
}

TEST(BinaryReaderTest, RoundTripsEveryPrimitive) {
  BinaryWriter writer;
  writer.WriteBool(false);
  writer.WriteUInt16(65535);
  writer.WriteInt32(std::numeric_limits<std::int32_t>::min());
  writer.WriteInt64(std::numeric_limits<std::int64_t>::max());
  writer.WriteSingle(-0.1f);
  writer.WriteDouble(3.25);
  writer.WriteString("");
  writer.WriteString("héllo");

  BinaryReader reader(writer.Bytes());
  EXPECT_FALSE(reader.ReadBool());
  EXPECT_EQ(reader.ReadUInt16(), 65535);
  EXPECT_EQ(reader.ReadInt32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reader.ReadInt64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(reader.ReadSingle(), -0.1f);
  EXPECT_EQ(reader.ReadDouble(), 3.25);
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.ReadString(), "héllo");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(BinaryReaderTest, AnyNonZeroByteIsTrue) {
  const Bytes bytes{0x00, 0x01, 0x7F, 0xFF};
  BinaryReader reader(bytes);
  EXPECT_FALSE(reader.ReadBool());
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_TRUE(reader.ReadBool());
}

TEST(BinaryReaderTest, MalformedInputFailsCleanly) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // The huge length decodes to 2147483647 with no bytes behind it; a sixth group would shift past
  // 32 bits.
  const Case cases[] = {
      {"empty for int32", {}},
      {"short int32", {0x01, 0x02, 0x03}},
      {"string longer than the bytes left", {0x05, 'a', 'b'}},
      {"huge string length", {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
      {"unterminated length", {0x80, 0x80}},
      {"length of six groups", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
  };
  for (const auto& c : cases) {
    BinaryReader reader(c.bytes);
    // The case name picks the reader: a name with "int32" in it goes to ReadInt32, so new names
    // must keep to this.
    const bool stringCase = std::string(c.name).find("int32") == std::string::npos;
    if (stringCase)
      EXPECT_ANY_THROW(reader.ReadString()) << c.name;
    else
      EXPECT_THROW(reader.ReadInt32(), platform::EndOfStreamException) << c.name;
  }
}

TEST(BinaryReaderTest, ReadingPastTheEndLeavesPositionUnchanged) {
  const Bytes bytes{0x01, 0x02};
  BinaryReader reader(bytes);
  EXPECT_THROW(reader.ReadInt32(), platform::EndOfStreamException);
  // The failed read took nothing, so both bytes are still there for the two-byte read, 0x0201.
  EXPECT_EQ(reader.Position(), 0u);
  EXPECT_EQ(reader.ReadUInt16(), 0x0201);
  EXPECT_THROW(reader.ReadByte(), platform::EndOfStreamException);
  EXPECT_THROW(reader.ReadBytes(1), platform::EndOfStreamException);
}

}  // namespace
}  // namespace core
