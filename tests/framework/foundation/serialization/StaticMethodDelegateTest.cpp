/*
 * Checks how a delegate to a registered function is saved as a class alias plus a name, and found
 * again through the table on reading. Two delegates are registered at namespace scope, and the
 * tests pass them through a writer and reader or feed hand-made bytes to the reader. A null
 * delegate and a bound callback both become a single zero byte, the latter with a logged error.
 */
#include <gtest/gtest.h>

#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/foundation/serialization/StaticMethodTable.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/foundation/FoundationTestRecords.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Alarm = void(int&);
using testing::SampleRecord;

// Callbacks of the registered record class SampleRecord (alias 10000) and of a class without an alias.
void AddOne(int& value) { value += 1; }
// Same signature as AddOne, so only the function itself differs when a test tries to register it
// under the taken name.
void AddTen(int& value) { value += 10; }
struct Unaliased {};

const StaticMethodDelegate<Alarm> addOne = StaticMethodTable::Register<SampleRecord>("AddOne", &AddOne);
// The name repeats the one above, which is allowed because the class differs. Registering without
// an alias also works; it is writing the delegate that throws.
const StaticMethodDelegate<Alarm> unaliased = StaticMethodTable::Register<Unaliased>("AddOne", &AddOne);

Bytes Written(const StaticMethodDelegate<Alarm>& method) {
  BinaryWriter writer;
  WriteStaticMethodDelegate(writer, method);
  return writer.TakeBytes();
}

TEST(StaticMethodDelegateTest, RegisteredMethodIsSavedByClassAliasAndName) {
  const Bytes bytes = Written(addOne);
  // 1 marks a delegate that is present, 0x10 0x27 is the alias 10000 (0x2710) with its low byte
  // first, 6 is the length of the name, and the letters follow.
  EXPECT_EQ(bytes, (Bytes{1, 0x10, 0x27, 6, 'A', 'd', 'd', 'O', 'n', 'e'}));
  BinaryReader reader(bytes);
  const auto read = ReadStaticMethodDelegate<Alarm>(reader);
  ASSERT_TRUE(read);
  int value = 1;
  read(value);
  EXPECT_EQ(value, 2);
  // The reader must stop right after the name, or whatever follows the delegate in a save would be
  // read from the wrong place.
  EXPECT_TRUE(reader.AtEnd());
}

TEST(StaticMethodDelegateTest, NullIsOneZeroByteAndReadsBackNull) {
  platform::LogCapture log;
  const Bytes bytes = Written({});
  EXPECT_EQ(bytes, Bytes{0});
  BinaryReader reader(bytes);
  EXPECT_TRUE(ReadStaticMethodDelegate<Alarm>(reader).IsNull());
  EXPECT_TRUE(log.Empty());
}

TEST(StaticMethodDelegateTest, BoundCallbackRunsButIsNotSaved) {
  int calls = 0;
  const auto bound = StaticMethodDelegate<Alarm>::Bound([&calls](int&) { ++calls; });
  int value = 0;
  bound(value);
  EXPECT_EQ(calls, 1);

  platform::LogCapture log;
  // A bound callback has no class and name to write, so it is saved as null and reported in the
  // log instead of by an exception.
  EXPECT_EQ(Written(bound), Bytes{0});
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find(" указывает на нестатичный метод "), std::string::npos);
  EXPECT_NE(log.Errors()[0].find(", информация не сохранена"), std::string::npos);
}

TEST(StaticMethodDelegateTest, DeclaringClassWithoutAliasRaisesAndWritesNothing) {
  BinaryWriter writer;
  EXPECT_THROW(WriteStaticMethodDelegate(writer, unaliased), platform::InvalidOperationException);
  // The alias has to be looked up before the leading byte goes out, otherwise a failed write would
  // leave a stray byte behind.
  EXPECT_EQ(writer.Position(), 0u);
}

// Saves are outside input: a reference only ever resolves to a method the program registered.
TEST(StaticMethodDelegateTest, UnknownReferencesRaiseOnReading) {
  // The second case has alias 0x2711, which is 10001, one above the registered one. In the last
  // case the length says 6 but only two letters follow.
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"unregistered method name", {1, 0x10, 0x27, 6, 'A', 'd', 'd', 'T', 'w', 'o'}},
      {"unregistered class alias", {1, 0x11, 0x27, 6, 'A', 'd', 'd', 'O', 'n', 'e'}},
      {"alias None", {1, 0x00, 0x00, 6, 'A', 'd', 'd', 'O', 'n', 'e'}},
      {"truncated name", {1, 0x10, 0x27, 6, 'A', 'd'}},
  };
  for (const auto& c : cases) {
    BinaryReader reader(c.bytes);
    EXPECT_THROW(ReadStaticMethodDelegate<Alarm>(reader), platform::SerializationException) << c.name;
  }
}

TEST(StaticMethodDelegateTest, ReadingWithAnotherSignatureRaisesInvalidCast) {
  const Bytes bytes = Written(addOne);
  BinaryReader reader(bytes);
  // The bytes hold no signature, so the mismatch comes from the type asked for here against the
  // registered one.
  EXPECT_THROW(ReadStaticMethodDelegate<void(float&)>(reader), platform::InvalidCastException);
}

TEST(StaticMethodDelegateTest, ANameTakenByAnotherFunctionIsRefused) {
  // Registering the same function again under its own name is allowed; only a different function
  // throws.
  EXPECT_NO_THROW(StaticMethodTable::Register<SampleRecord>("AddOne", &AddOne));
  EXPECT_THROW(StaticMethodTable::Register<SampleRecord>("AddOne", &AddTen), platform::DuplicateKeyException);
  const auto found = StaticMethodTable::Get<Alarm>(typeid(SampleRecord), "AddOne");
  ASSERT_TRUE(found.has_value());
  int value = 0;
  (*found)(value);
  // AddOne gives 1 where AddTen would give 10, so the refused call left the first entry in place.
  EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace core
