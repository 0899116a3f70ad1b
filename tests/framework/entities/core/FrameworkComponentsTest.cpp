#include <gtest/gtest.h>

#include "framework/entities/core/AnotherTestComponent.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/entities/core/ProcessArgsComponent.h"
#include "framework/entities/core/TestComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes RecordBytes(const IBinarySerializable& record) {
  BinaryWriter writer;
  BinarySerializerRuntime::Serialize(record, writer, nullptr);
  return writer.TakeBytes();
}

template <class T>
std::shared_ptr<T> RoundTrip(const T& record) {
  const Bytes bytes = RecordBytes(record);
  BinaryReader reader(bytes);
  auto back = BinarySerializerRuntime::Deserialize<T>(reader, nullptr);
  EXPECT_TRUE(reader.AtEnd());
  return back;
}

TEST(FrameworkComponentsTest, SavedBodiesAreGolden) {
  TestComponent test;
  test.testString = "hi";
  test.testInt = -1;
  test.refAlias = TypeAlias::Target;
  AnotherTestComponent another;
  another.anotherTestFloatt = 1.5f;
  another.restrictTest = TypeAlias::Hero;
  ProcessArgsComponent withArgs;
  withArgs.processArgs->Fail("x");
  ProcessArgsComponent withoutArgs;
  withoutArgs.processArgs = nullptr;
  const InterruptionComponent interruption(std::string(InterruptionComponent::Cancel));

  struct Case {
    const char* name;
    const IBinarySerializable* record;
    Bytes bytes;
  };
  const Case cases[] = {
      {"test", &test, {0x20, 0x4E, 0x02, 'h', 'i', 0xFF, 0xFF, 0xFF, 0xFF, 0xF7, 0x03}},
      {"another test", &another, {0x21, 0x4E, 0x00, 0x00, 0xC0, 0x3F}},
      {"process args", &withArgs, {0x96, 0x13, 0x01, 0xF9, 0x03, 0x00, 0x01, 'x'}},
      {"no process args", &withoutArgs, {0x96, 0x13, 0x00}},
      {"interruption", &interruption, {0x8F, 0x13, 0x06, 'C', 'a', 'n', 'c', 'e', 'l'}},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordBytes(*c.record), c.bytes) << c.name;

  EXPECT_EQ(RoundTrip(another)->restrictTest, TypeAlias::None);
  EXPECT_EQ(RoundTrip(test)->refAlias, TypeAlias::Target);
  EXPECT_EQ(RoundTrip(withoutArgs)->processArgs, nullptr);
  EXPECT_EQ(RoundTrip(withArgs)->processArgs->Message(), "x");
}

TEST(FrameworkComponentsTest, ProcessArgsCollectsMessages) {
  EXPECT_FALSE(ProcessArgs::Failed().IsSuccess());
  EXPECT_EQ(ProcessArgs::Failed("").Message(), "");
  ProcessArgs args;
  args.AddMessage("a").AddMessage("").AddMessage("b");
  EXPECT_EQ(args.Message(), "a\nb");
  EXPECT_TRUE(args.IsSuccess());
  args.Merge(ProcessArgs::Failed("c"));
  EXPECT_FALSE(args.IsSuccess());
  EXPECT_EQ(args.Message(), "a\nb\nc");
  const auto back = RoundTrip(args);
  EXPECT_FALSE(back->IsSuccess());
  EXPECT_EQ(back->Message(), "a\nb\nc");
}

TEST(FrameworkComponentsTest, ClonePrefersTheBinaryForm) {
  TestComponent original;
  original.testString = "copy me";
  const auto copy = std::dynamic_pointer_cast<TestComponent>(original.Clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), &original);
  EXPECT_EQ(RecordBytes(*copy), RecordBytes(original));
  EXPECT_EQ(original.ToString(), "TestComponent");
}

TEST(FrameworkComponentsTest, MarkersAreKnownByAlias) {
  EXPECT_TRUE(Component::IsJsonComponent(TypeAlias::TypeComponent));
  EXPECT_TRUE(Component::IsJsonComponent(TypeAlias::AnotherTestComponent));
  EXPECT_FALSE(Component::IsJsonComponent(TypeAlias::TestComponent));
  EXPECT_FALSE(Component::IsReadOnly(TypeAlias::TestComponent));
  EXPECT_TRUE(Component::IsReadOnly(TypeAlias::BigNumbersSettingsComponent));  // the read-only test fixture
}

}  // namespace
}  // namespace core
