/*
 * Checks whole streams of the binary serializer: a ten-byte header with intention and version,
 * then records, each an alias followed by its body. Reading finds the class by its alias and lets
 * the new object load its body, and the header goes through the same steps as any other record.
 * The tests cover bytes, files, clones and single records, and what an error leaves behind in the
 * stream or the file. SampleRecord keeps the last context it saw in static members, and the
 * running version is global too, so both outlive a single test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/framework/foundation/FoundationTestRecords.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "platform/core/FileSystem.h"
#include "platform/core/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::JsonRecord;
using testing::OtherRecord;
using testing::SampleRecord;

class BinarySerializerRuntimeTest : public ::testing::Test {
 protected:
  // The header carries the running version, so the byte checks need a fixed one: 10203 is 0x27DB
  // and shows up as DB 27 00 00.
  void SetUp() override { RunningVersion::Set(10203); }
  // Left at 10203, the version would reach the tests that run later in the same process.
  void TearDown() override { RunningVersion::Set(RunningVersion::DefaultVersion); }
};

TEST_F(BinarySerializerRuntimeTest, EmptyStreamIsTheTenByteHeader) {
  // Alias 1008 as F0 03, then the intention Clone as 1 and the version, four bytes each.
  EXPECT_EQ(BinarySerializerRuntime::GetBytes({}), (Bytes{0xF0, 0x03, 0x01, 0x00, 0x00, 0x00, 0xDB, 0x27, 0x00, 0x00}));
}

TEST_F(BinarySerializerRuntimeTest, RecordIsAliasThenBody) {
  // The body is the value in four bytes and the text with its length, so 5 and "ab" give 05 00 00
  // 00 02 'a' 'b' after the alias 10 27.
  const SampleRecord record(5, "ab");
  EXPECT_EQ(BinarySerializerRuntime::GetBytes({&record}),
            (Bytes{0xF0, 0x03, 0x01, 0x00, 0x00, 0x00, 0xDB, 0x27, 0x00, 0x00,  // header
                   0x10, 0x27, 0x05, 0x00, 0x00, 0x00, 0x02, 'a', 'b'}));
}

TEST_F(BinarySerializerRuntimeTest, SaveBytesThenFileReadsBackAsPair) {
  testsupport::TempFolder folder;
  const SampleRecord first(42, "meta");
  OtherRecord second;
  second.flag = 9;
  const Bytes bytes = BinarySerializerRuntime::GetBytes({&first, &second});
  // Ready-made bytes are stored as they are, header included, which is why the file says Clone
  // below and not File.
  BinarySerializerRuntime::SaveToFile(folder / "autosave", bytes);

  // The classes are named in the order the records were written; swapped, the first cast would
  // fail.
  const auto [meta, state] = BinarySerializerRuntime::LoadFromFile<SampleRecord, OtherRecord>(folder / "autosave");
  EXPECT_EQ(meta->value, 42);
  EXPECT_EQ(meta->text, "meta");
  EXPECT_EQ(state->flag, 9);
  const SerializationContext header = BinarySerializerRuntime::LoadSerializationContext(folder / "autosave");
  EXPECT_EQ(header.serializationIntention, SerializationIntention::Clone);
  EXPECT_EQ(header.version, 10203);
  EXPECT_EQ(SampleRecord::lastLoad.intention, SerializationIntention::Clone);
}

TEST_F(BinarySerializerRuntimeTest, SaveToFileReplacesALongerFileWhole) {
  testsupport::TempFolder folder;
  const auto path = folder / "userData.dat";
  {
    std::ofstream out(path, std::ios::binary);
    // Longer than the 17 bytes to come, so leftovers of the old file would show in the size.
    out << std::string(500, 'z');
  }
  const SampleRecord record(1, "");
  BinarySerializerRuntime::SaveToFile(path, record);

  const Bytes written = platform::FileSystem::ReadAllBytes(path);
  EXPECT_EQ(written.size(), 10u + 2u + 4u + 1u);
  EXPECT_EQ(BinarySerializerRuntime::LoadSerializationContext(path).serializationIntention, SerializationIntention::File);
  EXPECT_EQ(BinarySerializerRuntime::LoadFromFile<SampleRecord>(path)->value, 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left";
}

// Writes part of its body and then raises, so the failure comes when some bytes are already out.
// It needs a real alias, because a record with None is refused before its body is asked for.
class FailingRecord : public IBinarySerializable {
 public:
  TypeAlias GetTypeAlias() const override { return TypeAlias::SampleProjectController; }
  void SaveBinary(BinaryWriter& writer, SerializationContext*) const override {
    writer.WriteInt32(1);
    throw std::runtime_error("body failed");
  }
  void LoadBinary(BinaryReader&, SerializationContext*) override {}
};

TEST_F(BinarySerializerRuntimeTest, FailingBodyLeavesThePreviousFile) {
  testsupport::TempFolder folder;
  const auto path = folder / "userData.dat";
  BinarySerializerRuntime::SaveToFile(path, SampleRecord(3, "kept"));
  const Bytes before = platform::FileSystem::ReadAllBytes(path);

  // The body's own error comes through unchanged, and the old file keeps its content although part
  // of the new body had been produced.
  EXPECT_THROW(BinarySerializerRuntime::SaveToFile(path, FailingRecord()), std::runtime_error);
  EXPECT_EQ(platform::FileSystem::ReadAllBytes(path), before);
}

TEST_F(BinarySerializerRuntimeTest, NullRecordsRaiseLikeNullCollectionElements) {
  testsupport::TempFolder folder;
  const auto path = folder / "userData.dat";
  BinarySerializerRuntime::SaveToFile(path, SampleRecord(3, "kept"));
  const Bytes before = platform::FileSystem::ReadAllBytes(path);
  const SampleRecord present(1, "a");
  // The null comes after a good record, so it is not enough to look at the first one.
  const IBinarySerializable* records[] = {&present, nullptr};
  const std::vector<std::shared_ptr<SampleRecord>> clones{std::make_shared<SampleRecord>(1, "a"), nullptr};

  EXPECT_THROW(BinarySerializerRuntime::GetBytes(RecordList(records)), platform::SerializationException);
  EXPECT_THROW(BinarySerializerRuntime::SaveToFile(path, RecordList(records)), platform::SerializationException);
  EXPECT_THROW(BinarySerializerRuntime::CreateBinaryClone(clones), platform::SerializationException);
  EXPECT_EQ(platform::FileSystem::ReadAllBytes(path), before);
}

TEST_F(BinarySerializerRuntimeTest, CloneWithoutContextSeesCloneAndRunningVersion) {
  // Clears what earlier tests left, so the values checked below must come from this clone.
  SampleRecord::lastSave = {};
  SampleRecord::lastLoad = {};
  const SampleRecord source(8, "copy");
  const auto copy = BinarySerializerRuntime::CreateBinaryCloneOf(source);
  EXPECT_NE(copy.get(), &source);
  EXPECT_EQ(copy->value, 8);
  EXPECT_EQ(copy->text, "copy");
  // The caller gives no context, yet saving and loading must both see one with the same intention
  // and version.
  for (const auto& seen : {SampleRecord::lastSave, SampleRecord::lastLoad}) {
    EXPECT_TRUE(seen.present);
    EXPECT_EQ(seen.intention, SerializationIntention::Clone);
    EXPECT_EQ(seen.version, 10203);
  }
}

TEST_F(BinarySerializerRuntimeTest, ArrayCloneCopiesEachRecord) {
  const std::vector<std::shared_ptr<SampleRecord>> sources{std::make_shared<SampleRecord>(1, "a"),
                                                           std::make_shared<SampleRecord>(2, "b")};
  const auto copies = BinarySerializerRuntime::CreateBinaryClone(sources);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[1]->text, "b");
  EXPECT_NE(copies[0], sources[0]);
}

TEST_F(BinarySerializerRuntimeTest, JsonRecordReadsOnlyTheNamedFields) {
  JsonRecord source;
  source.count = 3;
  source.name = "named";
  source.flag = true;
  const auto copy = std::dynamic_pointer_cast<JsonRecord>(
      [&] {
        BinaryWriter writer;
        BinarySerializerRuntime::Serialize(source, writer, nullptr);
        BinaryReader reader(writer.Bytes());
        return BinarySerializerRuntime::Deserialize(reader, nullptr);
      }());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->count, 3);
  EXPECT_EQ(copy->name, "named");

  // A text that names only one field leaves the others blank, not at the constructor's defaults.
  BinaryWriter writer;
  writer.WriteUInt16(static_cast<std::uint16_t>(TypeAlias::Unsorted));
  writer.WriteString(R"({"name":"only"})");
  BinaryReader reader(writer.Bytes());
  const auto partial = BinarySerializerRuntime::Deserialize<JsonRecord>(reader, nullptr);
  EXPECT_EQ(partial->name, "only");
  EXPECT_EQ(partial->count, 0);
  EXPECT_FALSE(partial->flag);
}

TEST_F(BinarySerializerRuntimeTest, BadJsonIsSkippedUntypedAndRaisedTyped) {
  BinaryWriter writer;
  writer.WriteUInt16(static_cast<std::uint16_t>(TypeAlias::Unsorted));
  // The text is broken as JSON but whole as a string, so its length still tells the reader where
  // the next record starts.
  writer.WriteString("{not json");
  const SampleRecord after(77, "next");
  BinarySerializerRuntime::Serialize(after, writer, nullptr);

  // The failure goes to the standard output, and only while the console is on: a fuzzer or a test
  // run with it off must not fill its output with these lines.
  for (const bool console : {true, false}) {
    BinaryReader untyped(writer.Bytes());
    platform::Log::SetConsoleEnabled(console);
    ::testing::internal::CaptureStdout();
    const auto record = BinarySerializerRuntime::Deserialize(untyped, nullptr);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    platform::Log::SetConsoleEnabled(false);
    EXPECT_NE(record, nullptr);
    EXPECT_EQ(printed.empty(), !console) << printed;
    // Gives 77 only if the bad text was consumed to its last byte.
    EXPECT_EQ(BinarySerializerRuntime::Deserialize<SampleRecord>(untyped, nullptr)->value, 77);
  }

  BinaryReader typed(writer.Bytes());
  EXPECT_ANY_THROW(BinarySerializerRuntime::Deserialize<JsonRecord>(typed, nullptr));
}

TEST_F(BinarySerializerRuntimeTest, UnreadableStreamsRaise) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;  // nullptr: any serialization error
  };
  // 0x39 0x30 is 12345, an alias with no class. The truncated record has one of the four value
  // bytes, and the last string claims 127 bytes with one left.
  const Case cases[] = {
      // The header is read as any record and cast after, so the text names no class.
      {"alias zero", {0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0, 0, 0, 0}, "Не назначен typeAlias"},
      {"unknown alias", {0x39, 0x30, 0x01, 0x00, 0x00, 0x00, 0, 0, 0, 0}, nullptr},
      {"truncated header", {0xF0, 0x03, 0x01, 0x00}, nullptr},
      {"truncated record", {0xF0, 0x03, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x27, 0x05}, nullptr},
      {"string past the end", {0xF0, 0x03, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x27, 0, 0, 0, 0, 0x7F, 'a'}, nullptr},
  };
  for (const auto& c : cases) {
    try {
      BinarySerializerRuntime::LoadFromBytes<SampleRecord>(c.bytes);
      // Reached only when nothing was raised; it records the failure and lets the other cases run.
      ADD_FAILURE() << c.name;
    } catch (const platform::SerializationException& error) {
      if (c.message) {
        EXPECT_STREQ(error.what(), c.message) << c.name;
      }
    }
  }
}

TEST_F(BinarySerializerRuntimeTest, UntypedAliasZeroNamesNoClass) {
  // No header here: Deserialize takes the two bytes as the alias of a single record.
  const Bytes bytes{0x00, 0x00};
  BinaryReader reader(bytes);
  try {
    BinarySerializerRuntime::Deserialize(reader, nullptr);
    FAIL();
  } catch (const platform::SerializationException& error) {
    EXPECT_STREQ(error.what(), "Не назначен typeAlias");
  }
}

TEST_F(BinarySerializerRuntimeTest, WrongClassesAreInvalidCasts) {
  const SampleRecord record(1, "x");
  // A complete record where a header is expected; it reads well as SampleRecord and fails only in
  // the cast.
  const Bytes notAHeader = [&] {
    BinaryWriter writer;
    BinarySerializerRuntime::Serialize(record, writer, nullptr);
    return writer.TakeBytes();
  }();
  BinaryReader headerReader(notAHeader);
  EXPECT_THROW(BinarySerializerRuntime::ReadSerializationContext(headerReader), platform::InvalidCastException);

  const Bytes stream = BinarySerializerRuntime::GetBytes({&record});
  EXPECT_THROW(BinarySerializerRuntime::LoadFromBytes<OtherRecord>(stream), platform::InvalidCastException);
}

// SaveBinary would write a byte, so an empty writer shows that the alias is checked before
// anything goes out.
class AliasLess : public IBinarySerializable {
 public:
  TypeAlias GetTypeAlias() const override { return TypeAlias::None; }
  void SaveBinary(BinaryWriter& writer, SerializationContext*) const override { writer.WriteByte(1); }
  void LoadBinary(BinaryReader&, SerializationContext*) override {}
};

TEST_F(BinarySerializerRuntimeTest, RecordWithoutAliasWritesNothing) {
  BinaryWriter writer;
  EXPECT_THROW(BinarySerializerRuntime::Serialize(AliasLess(), writer, nullptr), platform::SerializationException);
  EXPECT_EQ(writer.Position(), 0u);
}

TEST_F(BinarySerializerRuntimeTest, MissingFileRaisesNotFound) {
  testsupport::TempFolder folder;
  // An absent file has its own exception, so a caller can tell it from a damaged one.
  EXPECT_THROW(BinarySerializerRuntime::LoadFromFile(folder / "absent.sav"), platform::FileNotFoundException);
}

}  // namespace
}  // namespace core
