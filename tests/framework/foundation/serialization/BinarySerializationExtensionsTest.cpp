/*
 * Fixes the byte forms of the collection, optional, dictionary, date and header helpers, and
 * checks that the readers restore what the writers stored. The stream does not record which count
 * width was used, so a reader must be given the same one-byte choice as the writer and take the
 * parts in the same order. Values too large for their field are refused before a byte goes out,
 * and impossible counts raise a serialization error. A null is a single zero byte where a form
 * allows it, and an error where it does not.
 */
#include "framework/foundation/serialization/BinarySerializationExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <list>
#include <unordered_map>

#include "framework/foundation/serialization/RunningVersion.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/foundation/FoundationTestRecords.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::JsonRecord;
using testing::OtherRecord;
using testing::SampleRecord;

// Runs the callback on a fresh writer and hands back the bytes, so the result holds nothing but
// what the callback wrote.
Bytes Written(const std::function<void(BinaryWriter&)>& write) {
  BinaryWriter writer;
  write(writer);
  return writer.TakeBytes();
}

// Golden byte forms: these are the save-file format, so every change here breaks old saves.
TEST(BinarySerializationExtensionsTest, GoldenBytes) {
  SerializationContext context = SerializationContext::Clone();
  const std::vector<std::int32_t> noInts;
  const std::vector<float> noFloats;
  const std::vector<std::int32_t> ints{1, -2};
  const std::vector<float> floats{1.5f};
  // For float lists the last argument selects two-digit storage and not a one-byte count: the
  // count stays four bytes, then comes 1 for this form or 0 for whole floats. Each value is a byte
  // of units and a byte of hundredths, so 0.53 is 00 35, 0x35 being 53. An empty float list has no
  // such flag byte.
  const std::vector<float> twoDigits{1.01f, 0.53f};
  const std::vector<bool> bools{true, false};
  // A present string is 1, its length and its bytes, so "a" is 1 1 'a'; a null one is the single
  // byte 0.
  const std::vector<std::optional<std::string>> strings{"a", std::nullopt};
  // No map and an empty map differ: the first is one 0 byte, the second a 1 and a four-byte count
  // of zero.
  const std::optional<std::map<std::string, std::shared_ptr<SampleRecord>>> noMap;
  const std::map<std::string, std::shared_ptr<SampleRecord>> emptyMap;
  // Gives 1 for present, the count 1 and the key 7 in four bytes each, then 0 for the null value.
  const std::map<std::int32_t, std::shared_ptr<SampleRecord>> intKeys{{7, nullptr}};

  // A record has its alias in two bytes after the presence byte: SampleRecord has 10000, which is
  // 0x2710 and so 10 27, followed by its value and the length of its text.
  const struct {
    const char* name;
    std::function<void(BinaryWriter&)> write;
    Bytes expected;
  } cases[] = {
      {"empty int list", [&](BinaryWriter& w) { WritePrimitivesCollection(w, noInts, &context); }, {0, 0, 0, 0}},
      {"empty float list has no flag", [&](BinaryWriter& w) { WritePrimitivesCollection(w, noFloats, &context, true); },
       {0, 0, 0, 0}},
      {"empty list, one-byte count", [&](BinaryWriter& w) { WritePrimitivesCollection(w, noInts, &context, true); }, {0}},
      {"int list", [&](BinaryWriter& w) { WritePrimitivesCollection(w, ints, &context); },
       {2, 0, 0, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}},
      {"int list, one-byte count", [&](BinaryWriter& w) { WritePrimitivesCollection(w, ints, &context, true); },
       {2, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}},
      {"float list", [&](BinaryWriter& w) { WritePrimitivesCollection(w, floats, &context); },
       {1, 0, 0, 0, 0, 0x00, 0x00, 0xC0, 0x3F}},
      {"two-digit float list", [&](BinaryWriter& w) { WritePrimitivesCollection(w, twoDigits, &context, true); },
       {2, 0, 0, 0, 1, 0x01, 0x01, 0x00, 0x35}},
      {"bool list", [&](BinaryWriter& w) { WritePrimitivesCollection(w, bools, &context); }, {2, 0, 0, 0, 1, 0}},
      {"string list with null", [&](BinaryWriter& w) { WritePrimitivesCollection(w, strings, &context); },
       {2, 0, 0, 0, 1, 1, 'a', 0}},
      {"two digits 1.01", [](BinaryWriter& w) { WriteTwoDigitsFloat(w, 1.01f); }, {0x01, 0x01}},
      {"two digits 0.53", [](BinaryWriter& w) { WriteTwoDigitsFloat(w, 0.53f); }, {0x00, 0x35}},
      {"two digits 255.99", [](BinaryWriter& w) { WriteTwoDigitsFloat(w, 255.99f); }, {0xFF, 0x63}},
      {"two digits 12.34", [](BinaryWriter& w) { WriteTwoDigitsFloat(w, 12.34f); }, {0x0C, 0x22}},
      {"type alias", [](BinaryWriter& w) { WriteTypeAlias(w, TypeAlias::SerializationContext); }, {0xF0, 0x03}},
      {"Game dimension", [](BinaryWriter& w) { WriteDimensionName(w, DimensionName::Game); }, {0x1E}},
      {"null string", [](BinaryWriter& w) { WriteObjectIfExists(w, std::optional<std::string>()); }, {0}},
      {"string", [](BinaryWriter& w) { WriteObjectIfExists(w, std::optional<std::string>("ab")); }, {1, 2, 'a', 'b'}},
      {"null record", [&](BinaryWriter& w) { WriteObjectIfExists(w, std::shared_ptr<SampleRecord>(), &context); }, {0}},
      {"record", [&](BinaryWriter& w) { WriteObjectIfExists(w, std::make_shared<SampleRecord>(1, ""), &context); },
       {1, 0x10, 0x27, 1, 0, 0, 0, 0}},
      {"null map", [&](BinaryWriter& w) { WriteDictionary(w, noMap, &context); }, {0}},
      {"empty map", [&](BinaryWriter& w) { WriteDictionary(w, emptyMap, &context); }, {1, 0, 0, 0, 0}},
      {"int-key map with a null value", [&](BinaryWriter& w) { WriteDictionary(w, intKeys, &context); },
       {1, 1, 0, 0, 0, 7, 0, 0, 0, 0}},
      {"null static method", [](BinaryWriter& w) { WriteStaticMethodDelegate(w, StaticMethodDelegate<void(int)>()); }, {0}},
      {"date 0001-01-01", [](BinaryWriter& w) { Write(w, DateTime()); }, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"date 2000-01-01",
       [](BinaryWriter& w) { Write(w, DateTime(2000, 1, 1)); },
       {0x00, 0x40, 0xE4, 0x47, 0x02, 0x22, 0xC1, 0x08}},  // 630822816000000000 ticks
  };
  platform::LogCapture log;
  for (const auto& c : cases) EXPECT_EQ(Written(c.write), c.expected) << c.name;
  EXPECT_TRUE(log.Empty());
}

TEST(BinarySerializationExtensionsTest, CollectionsRoundTrip) {
  SerializationContext context = SerializationContext::Clone();
  const std::vector<std::int32_t> ints{0, INT_MAX, INT_MIN};
  const std::vector<float> floats{0.1f, -3.25f, std::numeric_limits<float>::max()};
  const std::vector<bool> bools{false, true, true};
  // Null and empty must stay apart, which the presence byte before each string makes possible.
  const std::vector<std::optional<std::string>> strings{std::nullopt, "", "Привет"};
  const std::vector<std::string> plainStrings{"x", "y"};
  BinaryWriter writer;
  WritePrimitivesCollection(writer, ints, &context);
  WritePrimitivesCollection(writer, floats, &context);
  WritePrimitivesCollection(writer, bools, &context, true);
  WritePrimitivesCollection(writer, strings, &context);
  WritePrimitivesCollection(writer, plainStrings, &context, true);

  BinaryReader reader(writer.Bytes());
  EXPECT_EQ(ReadIntList(reader), ints);
  // Needs no argument for the storage form, since the flag byte after the count tells it.
  EXPECT_EQ(ReadFloatList(reader), floats);
  EXPECT_EQ(ReadBoolList(reader, true), bools);
  EXPECT_EQ(ReadStringList(reader), strings);
  EXPECT_EQ(ReadStringList(reader, true), (std::vector<std::optional<std::string>>{"x", "y"}));
  EXPECT_TRUE(reader.AtEnd());
}

// Every hundredth from 0.00 to 255.99 is stored as exactly its own two bytes.
TEST(BinarySerializationExtensionsTest, TwoDigitDecimalsKeepEveryHundredth) {
  for (int total = 0; total <= 25599; ++total) {
    // The float nearest to a hundredth can lie just below it, so the writer must round and not cut
    // off. For a total of 1234 the value 12.34 has to give the bytes 12 and 34.
    const float value = static_cast<float>(total) / 100.0f;
    const Bytes bytes = Written([&](BinaryWriter& w) { WriteTwoDigitsFloat(w, value); });
    ASSERT_EQ(bytes, (Bytes{static_cast<std::uint8_t>(total / 100), static_cast<std::uint8_t>(total % 100)})) << value;
    BinaryReader reader(bytes);
    ASSERT_NEAR(ReadTwoDigitsFloat(reader), value, 0.001f) << value;
  }
}

TEST(BinarySerializationExtensionsTest, TwoDigitDecimalsStableOverRepeatedSaves) {
  float value = 0.53f;
  for (int save = 0; save < 10; ++save) {
    const Bytes bytes = Written([&](BinaryWriter& w) { WriteTwoDigitsFloat(w, value); });
    BinaryReader reader(bytes);
    // The read value goes into the next save, so an error of one hundredth per round would add up.
    value = ReadTwoDigitsFloat(reader);
  }
  EXPECT_FLOAT_EQ(value, 0.53f);
}

TEST(BinarySerializationExtensionsTest, ValuesOutsideTheirFieldRaiseBeforeWriting) {
  SerializationContext context = SerializationContext::Clone();
  // One more than a single byte can count; 255 below is the last size that fits.
  const std::vector<std::int32_t> many(256, 1);
  const std::vector<std::int32_t> limit(255, 1);
  // The first value fits and the second does not, so the list has to be checked whole before its
  // count is written.
  const std::vector<float> badTwoDigits{1.0f, 256.0f};
  // 255.996 is below 256 but rounds to 256.00, whose units no longer fit a byte. NaN compares
  // false with both bounds, so a check written as below the lowest or above the highest would let
  // it pass.
  const struct {
    const char* name;
    std::function<void(BinaryWriter&)> write;
  } cases[] = {
      {"256 elements, one-byte count", [&](BinaryWriter& w) { WritePrimitivesCollection(w, many, &context, true); }},
      {"256 records, one-byte count",
       [&](BinaryWriter& w) {
         WriteObjectsCollection(w, std::vector<std::shared_ptr<SampleRecord>>(256, std::make_shared<SampleRecord>()),
                                &context, true);
       }},
      {"two digits 256", [](BinaryWriter& w) { WriteTwoDigitsFloat(w, 256.0f); }},
      {"two digits 255.996", [](BinaryWriter& w) { WriteTwoDigitsFloat(w, 255.996f); }},
      {"two digits -0.01", [](BinaryWriter& w) { WriteTwoDigitsFloat(w, -0.01f); }},
      {"two digits NaN", [](BinaryWriter& w) { WriteTwoDigitsFloat(w, std::numeric_limits<float>::quiet_NaN()); }},
      {"two-digit list with 256", [&](BinaryWriter& w) { WritePrimitivesCollection(w, badTwoDigits, &context, true); }},
      {"Test dimension", [](BinaryWriter& w) { WriteDimensionName(w, DimensionName::Test); }},
  };
  for (const auto& c : cases) {
    BinaryWriter writer;
    EXPECT_THROW(c.write(writer), platform::SerializationException) << c.name;
    // A count or flag already written would leave a stream that no reader can follow, hence no
    // byte may be out when the error is raised.
    EXPECT_EQ(writer.Position(), 0u) << c.name;
  }
  EXPECT_EQ(Written([&](BinaryWriter& w) { WritePrimitivesCollection(w, limit, &context, true); }).size(), 1u + 255 * 4);
}

TEST(BinarySerializationExtensionsTest, HostileCountsRaiseBeforeAllocating) {
  // Apart from the negative and the cut-off counts, each asks for more than the data holds: two
  // ints need eight bytes where five are left, and three two-digit floats need six where two are
  // left after the flag. The huge int count is 2147483647 with three bytes behind it.
  const struct {
    const char* name;
    Bytes bytes;
    std::function<void(BinaryReader&)> read;
  } cases[] = {
      {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}, [](BinaryReader& r) { ReadIntList(r); }},
      {"huge int count", {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}, [](BinaryReader& r) { ReadIntList(r); }},
      {"ints short of four bytes each", {2, 0, 0, 0, 1, 0, 0, 0, 2}, [](BinaryReader& r) { ReadIntList(r); }},
      {"huge string count", {0x00, 0x00, 0x00, 0x40}, [](BinaryReader& r) { ReadStringList(r); }},
      {"one-byte count beyond the data", {200, 1, 1}, [](BinaryReader& r) { ReadBoolList(r, true); }},
      {"float count beyond the data", {3, 0, 0, 0, 1, 1, 1}, [](BinaryReader& r) { ReadFloatList(r); }},
      {"record count beyond the data",
       {0x00, 0x00, 0x00, 0x10},
       [](BinaryReader& r) { ReadObjectsArray<SampleRecord>(r, nullptr); }},
      {"dictionary count beyond the data", {1, 0xFF, 0xFF, 0xFF, 0x0F}, [](BinaryReader& r) {
         ReadStringKeyDictionary<SampleRecord>(r, nullptr);
       }},
      {"negative dictionary count", {1, 0xFF, 0xFF, 0xFF, 0xFF}, [](BinaryReader& r) {
         ReadIntKeyDictionary<SampleRecord>(r, nullptr);
       }},
      {"truncated count", {1, 0}, [](BinaryReader& r) { ReadCollectionLength(r); }},
  };
  for (const auto& c : cases) {
    BinaryReader reader(c.bytes);
    // The type matters: a count that got as far as the allocation could raise std::bad_alloc or
    // std::length_error, and neither passes here.
    EXPECT_THROW(c.read(reader), platform::SerializationException) << c.name;
  }
}

TEST(BinarySerializationExtensionsTest, RecordCollectionsRoundTripTypedAndUntyped) {
  SerializationContext context = SerializationContext::Clone();
  const std::vector<std::shared_ptr<SampleRecord>> records{std::make_shared<SampleRecord>(1, "a"),
                                                           std::make_shared<SampleRecord>(2, "b")};
  BinaryWriter writer;
  WriteObjectsCollection(writer, records, &context);
  WriteBinarySerializableList(writer, records, &context, true);
  // Both forms give the same bytes after the count.
  const Bytes& bytes = writer.Bytes();
  // The bytes are a four-byte count, a body, a one-byte count and the same body. A record here
  // takes 2 + 4 + 1 + 1 = 8 bytes, so the whole is 37 and each body (37 - 5) / 2 = 16.
  const std::size_t bodyLength = (bytes.size() - 5) / 2;
  EXPECT_TRUE(std::equal(bytes.begin() + 4, bytes.begin() + 4 + static_cast<std::ptrdiff_t>(bodyLength),
                         bytes.begin() + 5 + static_cast<std::ptrdiff_t>(bodyLength)));

  BinaryReader reader(bytes);
  const auto typed = ReadObjectsArray<SampleRecord>(reader, &context);
  const auto untyped = ReadObjectsList<SampleRecord>(reader, &context, true);
  ASSERT_EQ(typed.size(), 2u);
  ASSERT_EQ(untyped.size(), 2u);
  EXPECT_EQ(typed[1]->value, 2);
  EXPECT_EQ(untyped[0]->text, "a");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(BinarySerializationExtensionsTest, ElementsOfAnotherClassRaiseInvalidCast) {
  SerializationContext context = SerializationContext::Clone();
  // Held as ITypeAlias so that both classes fit in one list; the first record is good, and the
  // second one must fail the cast.
  const std::vector<std::shared_ptr<ITypeAlias>> mixed{std::make_shared<SampleRecord>(), std::make_shared<OtherRecord>()};
  BinaryWriter writer;
  WriteObjectsCollection(writer, mixed, &context);
  {
    BinaryReader reader(writer.Bytes());
    EXPECT_THROW(ReadObjectsArray<SampleRecord>(reader, &context), platform::InvalidCastException);
  }
  {
    BinaryReader reader(writer.Bytes());
    EXPECT_THROW(ReadObjectsList<SampleRecord>(reader, &context), platform::InvalidCastException);
  }
}

TEST(BinarySerializationExtensionsTest, JsonBodyFailureIsRaisedOnlyByTheTypedReader) {
  // A JsonRecord whose text is not JSON.
  BinaryWriter writer;
  // Laid out by hand as a collection of one: count, alias, then the text that a JSON record has
  // for its body.
  writer.WriteInt32(1);
  WriteTypeAlias(writer, JsonRecord::Alias);
  writer.WriteString("not json");
  {
    BinaryReader reader(writer.Bytes());
    EXPECT_ANY_THROW(ReadObjectsArray<JsonRecord>(reader, nullptr));
  }
  BinaryReader reader(writer.Bytes());
  const auto list = ReadObjectsList<JsonRecord>(reader, nullptr);
  ASSERT_EQ(list.size(), 1u);
  // The element stays in the list as a blank object: 0 and not the 7 of the default constructor.
  EXPECT_EQ(list[0]->count, 0);
}

TEST(BinarySerializationExtensionsTest, NullElementsAreRefused) {
  SerializationContext context = SerializationContext::Clone();
  // Collection elements have no presence byte, unlike optional records and dictionary values, so a
  // null has no form to be written in.
  const std::vector<std::shared_ptr<SampleRecord>> records{std::make_shared<SampleRecord>(), nullptr};
  BinaryWriter writer;
  EXPECT_THROW(WriteObjectsCollection(writer, records, &context), platform::SerializationException);
}

TEST(BinarySerializationExtensionsTest, OptionalRecordsRoundTrip) {
  SerializationContext context = SerializationContext::Clone();
  BinaryWriter writer;
  WriteObjectIfExists(writer, std::make_shared<SampleRecord>(3, "x"), &context);
  WriteObjectIfExists(writer, std::shared_ptr<SampleRecord>(), &context);
  WriteObjectIfExists(writer, std::make_shared<OtherRecord>(), &context);
  BinaryReader reader(writer.Bytes());
  const auto first = ReadObjectIfExists<SampleRecord>(reader, &context);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value, 3);
  EXPECT_EQ(ReadObjectIfExists(reader, &context), nullptr);
  // The third record was written as OtherRecord, and its stored alias decides the class that is
  // then cast.
  EXPECT_THROW(ReadObjectIfExists<SampleRecord>(reader, &context), platform::InvalidCastException);
}

TEST(BinarySerializationExtensionsTest, DictionariesRoundTripAndRefuseRepeatedKeys) {
  SerializationContext context = SerializationContext::Clone();
  const std::map<std::string, std::shared_ptr<SampleRecord>> byName{{"a", std::make_shared<SampleRecord>(1, "one")},
                                                                    {"b", nullptr}};
  std::unordered_map<std::int32_t, std::shared_ptr<SampleRecord>> byNumber{{5, std::make_shared<SampleRecord>(5, "")}};
  BinaryWriter writer;
  WriteDictionary(writer, byName, &context);
  WriteDictionary(writer, std::optional<decltype(byNumber)>(byNumber), &context);
  WriteDictionary(writer, std::optional<decltype(byNumber)>(), &context);

  BinaryReader reader(writer.Bytes());
  const auto names = ReadStringKeyDictionary<SampleRecord>(reader, &context);
  ASSERT_TRUE(names.has_value());
  ASSERT_EQ(names->size(), 2u);
  EXPECT_EQ(names->at("a")->text, "one");
  EXPECT_EQ(names->at("b"), nullptr);
  const auto numbers = ReadIntKeyDictionary<SampleRecord>(reader, &context);
  ASSERT_TRUE(numbers.has_value());
  EXPECT_EQ(numbers->at(5)->value, 5);
  // An absent dictionary reads as an empty optional and not as an empty map.
  EXPECT_FALSE(ReadIntKeyDictionary<SampleRecord>(reader, &context).has_value());
  EXPECT_TRUE(reader.AtEnd());

  // Present, a count of two, then the key "k" with a null value twice; keys have a length but no
  // presence byte.
  const Bytes repeated{1, 2, 0, 0, 0, 1, 'k', 0, 1, 'k', 0};
  BinaryReader repeatedReader(repeated);
  EXPECT_THROW(ReadStringKeyDictionary<SampleRecord>(repeatedReader, &context), platform::DuplicateKeyException);
}

TEST(BinarySerializationExtensionsTest, DatesKeepTicksButNotKind) {
  // The added 1234567 ticks are a fraction of a second, so rounding to whole seconds would show.
  const DateTime universal(DateTime(2024, 2, 29, 23, 59, 58).Ticks() + 1234567, DateTimeKind::Utc);
  const Bytes bytes = Written([&](BinaryWriter& w) { Write(w, universal); });
  BinaryReader reader(bytes);
  const DateTime read = ReadDateTime(reader);
  EXPECT_EQ(read.Ticks(), universal.Ticks());
  // The stored form is the eight bytes of ticks alone, so Utc is lost.
  EXPECT_EQ(read.Kind(), DateTimeKind::Unspecified);

  // Just below zero, just above the largest date, and the lowest 64-bit number; these raise
  // ArgumentException, not the serialization error that bad counts give.
  for (const std::int64_t ticks : {std::int64_t{-1}, DateTime::MaxTicks + 1, std::numeric_limits<std::int64_t>::min()}) {
    const Bytes outside = Written([&](BinaryWriter& w) { w.WriteInt64(ticks); });
    BinaryReader outsideReader(outside);
    EXPECT_THROW(ReadDateTime(outsideReader), platform::ArgumentException) << ticks;
  }
  const Bytes last = Written([](BinaryWriter& w) { Write(w, DateTime::MaxValue()); });
  BinaryReader lastReader(last);
  EXPECT_EQ(ReadDateTime(lastReader), DateTime::MaxValue());
}

TEST(BinarySerializationExtensionsTest, AliasesAndDimensionsRoundTrip) {
  BinaryWriter writer;
  WriteTypeAlias(writer, TypeAlias::NoneMax);
  WriteDimensionName(writer, DimensionName::GameTemp);
  BinaryReader reader(writer.Bytes());
  EXPECT_EQ(ReadTypeAlias(reader), TypeAlias::NoneMax);
  EXPECT_EQ(ReadDimensionName(reader), DimensionName::GameTemp);
}

TEST(BinarySerializationExtensionsTest, HeaderFormsAreTheSerializers) {
  const SerializationContext header(SerializationIntention::Prefs, 10203);
  BinaryWriter extension;
  WriteSerializationContext(extension, header);
  BinaryWriter runtime;
  BinarySerializerRuntime::WriteSerializationContext(runtime, header);
  EXPECT_EQ(extension.Bytes(), runtime.Bytes());
  // Alias 1008 in two bytes, then the intention 4 and the version in four bytes each: 10203 is
  // 0x27DB, so DB 27 0 0.
  EXPECT_EQ(extension.Bytes(), (Bytes{0xF0, 0x03, 4, 0, 0, 0, 0xDB, 0x27, 0, 0}));
  BinaryReader reader(extension.Bytes());
  const SerializationContext read = ReadSerializationContext(reader);
  EXPECT_EQ(read.serializationIntention, SerializationIntention::Prefs);
  EXPECT_EQ(read.version, 10203);
}

}  // namespace
}  // namespace core
